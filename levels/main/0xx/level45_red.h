#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The red cloth: whatever is dragged onto it makes the bull charge there.
class Level45_red : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bull;  // its transform charges
  bool over = false;

  float chargeSeconds = 0.75f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level45_red and the fields a scene fills.
void register_level45_red(engine::TypeRegistry& r);
