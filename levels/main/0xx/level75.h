#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The crying baby: the first of the items to touch it calms it.
class Level75 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> babyCry;
  engine::Handle<engine::GameObject> babyHappy;
  std::vector<engine::Handle<TriggerEmitter>> iAll;  // the items

  float winDelay = 1;

  void Start() override;

 private:
  bool isItem(const engine::GameObject& g) const;
  void Entered(TriggerEmitter& item);
  bool calmed_ = false;
};

// Registers Level75 and the fields a scene fills.
void register_level75(engine::TypeRegistry& r);
