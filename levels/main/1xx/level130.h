#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableTrigger;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Three shapes, each dragged by its parent, and spots tagged "Player": when a
// drag ends with every shape on a spot (any spot serves any shape), the
// shapes freeze and the level wins a second later.
class Level130 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> shape1, shape2, shape3;
  engine::Handle<DraggableTrigger> shape1Drag, shape2Drag, shape3Drag;  // on the shapes' parents
  bool shape1Touch = false, shape2Touch = false, shape3Touch = false;
  bool over = false;

  static constexpr float kWinDelay = 1;

  void Start() override;
  void OnPlace();
};

// Registers Level130 and the fields a scene fills.
void register_level130(engine::TypeRegistry& r);
