#pragma once

#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class AnimationBindings;
}

// Relays events placed in animation clips to level scripts. Clips call it
// by the names "_AnimationEnded" and "_AnimationEvent" (with a string).
class AnimationEventEmitter : public engine::Component {
 public:
  using AnimationEventEvent = engine::Event<const std::string&>;

  engine::Event<> OnAnimationEnd;
  AnimationEventEvent OnAnimationEvent;

  // "_AnimationEnded"
  void AnimationEnded();
  // "_AnimationEvent"
  void AnimationEvent(const std::string& name);

  // Makes the clip names reach these methods; done once per context by the
  // first emitter that wakes.
  static void registerAnimationEvents(engine::AnimationBindings& bindings);

  void Awake() override;
};
