#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The rolling ship: it heels toward the side where the crew stands. Drag
// the crew across the deck to keep it within 25 degrees of level for 15 s;
// heeling further fails.
class CaptainMary7 : public LevelBase {
 public:
  engine::Handle<engine::GameObject> guys;  // the crew, a DraggableItem on the deck
  engine::Handle<engine::GameObject> ship;
  float guysXMax = 302, guysXMin = -302;
  float fallSpeed = 10;  // degrees per second
  bool isRight = true;   // the crew counts as standing on the right
  float timer = 0;       // seconds kept level
  float timerMax = 15;

  static constexpr float kDeadZone = 100, kMaxTilt = 25, kDeckY = -47.5f;

  void LateUpdate() override;

 private:
  void End(bool won);
};

// Registers CaptainMary7 and the fields a scene fills.
void register_captain_mary7(engine::TypeRegistry& r);
