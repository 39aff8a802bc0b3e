#pragma once

namespace engine {

class Component;
class Scene;

// A module that takes part in every frame (input, physics, tweens,
// animation, the scene manager). Hooks run in the order systems were added.
class System {
 public:
  virtual ~System() = default;
  // After time advanced, before any Start.
  virtual void beginFrame() {}
  // After the components' FixedUpdate, once per fixed step.
  virtual void fixedStep(float /*dt*/) {}
  // After Update and the delayed actions and routines.
  virtual void afterUpdate() {}
  // After LateUpdate.
  virtual void lateUpdate() {}
  // After the end-of-frame routines, before deferred destruction.
  virtual void endFrame() {}
  // After deferred destruction: the place where scene switches happen.
  virtual void afterDestroy() {}
  // A component is about to be destroyed (its OnDestroy has run).
  virtual void componentDestroyed(Component& /*c*/) {}
  // A scene is about to lose all its objects.
  virtual void sceneUnloading(Scene& /*s*/) {}
  // A scene finished loading: its objects exist and were created.
  virtual void sceneLoaded(Scene& /*s*/) {}
};

}  // namespace engine
