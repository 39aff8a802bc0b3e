#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// Stone and window: the level object's own script does nothing; the stone
// carries the puzzle.
class Level175 : public engine::Component {};

// On the stone, beside its DraggableItem and trigger collider: the first
// contact breaks the window and wins, the effect inside the stone.
class Level175_Stone : public engine::Component {
 public:
  engine::Handle<engine::GameObject> windowNormal, windowBroke;
  bool over = false;

  static constexpr float kWinDelay = 1.5f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level175, Level175_Stone and the fields a scene fills.
void register_level175(engine::TypeRegistry& r);
