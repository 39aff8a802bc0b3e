/*
 * Awake binds the animation event's name to InternalExploded once per context; when the event
 * fires, listeners are told first and the object is destroyed after.
 */
#include "core/components/explosion_fx.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"

void ExplosionFX::InternalExploded() {
  engine::Context& ctx = context();
  // Context and handle are taken before the event, because afterwards this component may be gone
  // and its members unusable.
  engine::Handle<engine::GameObject> self(gameObject());
  OnExploded.invoke();
  // A listener may already have taken it away (with its scene).
  if (engine::GameObject* g = self.get()) ctx.destroy(*g);
}

void ExplosionFX::registerAnimationEvents(engine::AnimationBindings& bindings) {
  bindings.registerMethod<ExplosionFX>("_InternalExploded", &ExplosionFX::InternalExploded);
}

void ExplosionFX::Awake() {
  // Only the address of key matters: it picks the slot.
  static const char key = 0;
  bool& done = context().staticSlot<bool>(&key, false);
  if (done) return;
  done = true;
  registerAnimationEvents(engine::AnimationSystem::of(context()).bindings());
}
