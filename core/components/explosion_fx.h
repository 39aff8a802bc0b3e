#pragma once

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class AnimationBindings;
}

// An explosion effect that removes itself: its animation calls
// "_InternalExploded" at its end.
class ExplosionFX : public engine::Component {
 public:
  engine::Event<> OnExploded;

  // "_InternalExploded": raises OnExploded, then destroys the effect's
  // object, listened to or not.
  void InternalExploded();

  static void registerAnimationEvents(engine::AnimationBindings& bindings);

  void Awake() override;
};
