#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/context/context.h"

namespace engine {

AnimationSystem& AnimationSystem::of(Context& ctx) {
  if (auto* s = ctx.system<AnimationSystem>()) return *s;
  return ctx.addSystem<AnimationSystem>();
}

void AnimationSystem::remove(Animator& a) {
  // Only cleared here: an event may destroy an animator while the list runs.
  for (auto& h : animators_)
    if (h.get() == &a) h.reset();
}

void AnimationSystem::afterUpdate() {
  // By index and up to the frame's count: events may add animators.
  for (std::size_t i = 0, n = animators_.size(); i < n; ++i) {
    Handle<Animator> h = animators_[i];
    Animator* a = h.get();
    if (a && a->isActiveAndEnabled()) a->evaluate(a->context().time().deltaTime);
  }
}

void AnimationSystem::endFrame() {
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace engine
