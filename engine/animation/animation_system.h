#pragma once

#include <vector>

#include "engine/animation/animation_bindings.h"
#include "engine/context/system.h"
#include "engine/object/object.h"

namespace engine {

class Animator;
class Context;

// Runs the animators after Update, so that their poses override what the
// frame's scripts wrote and LateUpdate sees the animated values. Holds the
// context's property bindings and event methods.
class AnimationSystem : public System {
 public:
  // The context's animation system, added on first use.
  static AnimationSystem& of(Context& ctx);

  AnimationBindings& bindings() { return bindings_; }

  void afterUpdate() override;
  void endFrame() override;

 private:
  friend class Animator;
  void add(Animator& a) { animators_.emplace_back(a); }
  void remove(Animator& a);

  AnimationBindings bindings_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
