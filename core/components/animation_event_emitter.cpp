/*
 * Passes calls from animation clips on to event listeners, after the first emitter to wake has
 * bound the clip names in its context's animation system.
 */
#include "core/components/animation_event_emitter.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"

void AnimationEventEmitter::AnimationEnded() { OnAnimationEnd.invoke(); }

void AnimationEventEmitter::AnimationEvent(const std::string& name) { OnAnimationEvent.invoke(name); }

void AnimationEventEmitter::registerAnimationEvents(engine::AnimationBindings& bindings) {
  bindings.registerMethod<AnimationEventEmitter>("_AnimationEnded", &AnimationEventEmitter::AnimationEnded);
  bindings.registerMethod<AnimationEventEmitter>("_AnimationEvent", &AnimationEventEmitter::AnimationEvent);
}

void AnimationEventEmitter::Awake() {
  static const char key = 0;
  // The address of key identifies the slot, and done is a reference into the context, so setting
  // it makes later emitters there return early.
  bool& done = context().staticSlot<bool>(&key, false);
  if (done) return;
  done = true;
  registerAnimationEvents(engine::AnimationSystem::of(context()).bindings());
}
