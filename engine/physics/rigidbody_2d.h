#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/object/component.h"

class b2Body;

namespace engine {

class PhysicsSystem;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body that the colliders of its object and of its descendants ride on.
// Dynamic bodies are moved by the simulation and write their pose back to
// the transform after each step; kinematic bodies move by their velocity or
// by movePosition; all bodies follow their transform when a script or tween
// moves it (a jump, not a push). A switched-off Rigidbody2D counts as absent.
// Units: canvas units, canvas units per second, degrees.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  BodyType2D bodyType() const { return type_; }
  void setBodyType(BodyType2D t);
  bool isKinematic() const { return type_ == BodyType2D::Kinematic; }
  // Kinematic, or back to dynamic.
  void setKinematic(bool on) { setBodyType(on ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

  // A body that is not simulated takes no part in anything, its colliders
  // neither (their contacts end at once).
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);

  // kg; from the colliders' density unless set.
  float mass() const;
  void setMass(float kg);

  // World position (canvas units) and z rotation (degrees) of the body.
  Vec2 position() const;
  float rotation() const;

  // Carried out during the next physics step: the body travels there
  // (pushing what is in the way) instead of jumping.
  void movePosition(Vec2 worldPosition);
  void moveRotation(float degrees);

  // Force in kg * canvas units / s^2 (or an impulse in kg * canvas units / s)
  // at the centre of mass; torque in kg * canvas units^2 * degrees / s^2.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool isAwake() const;
  void wakeUp();
  void sleep();

  void OnEnable() override;
  void OnDisable() override;
  // A body itself never handles contacts (so it need not be told).
  void OnTriggerEnter2D(Collider2D&) final {}
  void OnTriggerStay2D(Collider2D&) final {}
  void OnTriggerExit2D(Collider2D&) final {}
  void OnCollisionEnter2D(Collision2D&) final {}
  void OnCollisionStay2D(Collision2D&) final {}
  void OnCollisionExit2D(Collision2D&) final {}

 private:
  friend class PhysicsSystem;
  friend class Collider2D;

  void applySettings();

  BodyType2D type_ = BodyType2D::Dynamic;
  bool simulated_ = true;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  Vec2 velocity_{};           // held until the body exists
  float angularVelocity_ = 0;
  std::optional<float> mass_;
  Vec2 pendingForce_{};
  Vec2 pendingImpulse_{};
  float pendingTorque_ = 0;
  float pendingAngularImpulse_ = 0;
  std::optional<Vec2> moveTarget_;
  std::optional<float> rotateTarget_;

  // Kept by the physics system.
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  // A movePosition/moveRotation velocity applied for one step, and the
  // velocity (metres, radians) to restore afterwards.
  bool moving_ = false;
  Vec2 preStepVelocity_{};  // metres per second, for the collision records
  // The transform's pose as last exchanged with the body: a different one
  // means a script or tween moved it.
  Vec3 seenPosition_{};
  Quat seenRotation_{};
  Vec2 savedVelocity_{};
  float savedAngularVelocity_ = 0;
};

}  // namespace engine
