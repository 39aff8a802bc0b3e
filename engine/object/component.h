#pragma once

#include <string>

#include "engine/object/object.h"

namespace engine {

class GameObject;
class Transform;
class Context;
class Collider2D;
struct Collision2D;

// Behaviour attached to a scene object. The hooks run on the frame thread:
//   Awake       when the object is first active (an object hidden at load is
//               created at its first showing)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       in the first frame after creation, before Update
//   Update / LateUpdate / FixedUpdate
//   OnDisable   when it stops being enabled and active
//   OnDestroy   when it is destroyed (end of frame, or its scene unloading)
// The enabled flag is separate from the object's active flag.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Context& context() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* getComponent() const;

  // Lifecycle hooks
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Physics notifications; they reach switched-off components too.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

  // Pointer callbacks on objects with colliders, through the main camera.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

 private:
  friend class GameObject;
  friend class Context;
  void runAwake();
  void runEnable();
  void runDisable();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  int slot_ = -1;  // index in the context's update list
};

}  // namespace engine

// The full object API (and getComponent's definition) comes with it.
#include "engine/object/game_object.h"
