#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A man asleep beside a horn: a swipe along the horn (its first two swipe
// options) blows it, and he wakes and jumps.
class Level293 : public engine::Component {
 public:
  static constexpr float kBlowScale = 1.5f;
  static constexpr float kBlowSeconds = 0.5f;
  static constexpr float kJumpBy = 250;  // anchored units
  static constexpr float kJumpSeconds = 0.5f;

  engine::AudioClipRef dudukSound;  // the horn
  engine::AudioClipRef jumpSound;
  engine::Handle<SwipeableItem> horn;
  engine::Handle<engine::GameObject> guySleeping;
  engine::Handle<engine::GameObject> guyAwake;  // hidden at start
  bool over = false;

  void Start() override;
  void Swiped();

 private:
  void WakeUp();
};

// Registers Level293 and the fields a scene fills.
void register_level293(engine::TypeRegistry& r);
