#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}

// Marks the level; the puzzle runs on Level4_Sun.
class Level4 : public engine::Component {};

// The sun behind four clouds: every collider that leaves its trigger counts
// one cloud gone (a cloud dragged back and away again counts twice). The
// fourth exit opens the flower, and the level passes 3 s later.
class Level4_Sun : public engine::Component {
 public:
  engine::Handle<engine::GameObject> flowerClose;
  engine::Handle<engine::GameObject> flowerOpen;
  int touchingCount = 4;

  float passDelay = 3;

  void OnTriggerExit2D(engine::Collider2D& other) override;
};

// Registers Level4, Level4_Sun and the fields a scene fills.
void register_level4(engine::TypeRegistry& r);
