#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// The dragged hand must rest on the dog for timeMax: the contact time grows
// by one physics step per rendered frame, and any collider leaving the dog
// starts it again from 0. bg never moves.
class Level277 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> dog;
  engine::Handle<engine::GameObject> bg;  // held in place
  engine::Handle<DraggableItem> di;
  float timeMax = 1.5f;  // seconds of contact
  float timeCur = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec2 bgPos{};
  bool over = false;
  bool isTouching = false;
};

// Registers Level277 and the fields a scene fills.
void register_level277(engine::TypeRegistry& r);
