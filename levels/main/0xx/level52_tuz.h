#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The salt: its shadow goes when it is picked up, and on its target
// ("Player") it pours.
class Level52_tuz : public engine::Component {
 public:
  engine::Handle<engine::GameObject> tuzAkan;  // the pouring salt
  engine::Handle<engine::GameObject> shadow;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level52_tuz and the fields a scene fills.
void register_level52_tuz(engine::TypeRegistry& r);
