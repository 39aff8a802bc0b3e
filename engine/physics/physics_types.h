#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/scene.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Positions, sizes and velocities of the physics API are in canvas units
// (pixels of the 1080 x 1920 reference canvas; world objects use the same
// units). Box2D works in metres and is tuned for bodies of 0.1 to 10 m, so
// the layer divides by this fixed scale: the reference screen is
// 10.8 m x 19.2 m and a 100 x 100 box weighs 1 kg at density 1.
inline constexpr float kUnitsPerMetre = 100.0f;

// Gravity is the one value given in metres per second squared, as Box2D and
// the real world have it: (0, -9.81) makes a body fall 981 canvas units/s^2.
inline constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

// A scene's own gravity, set by its scene data; the physics system makes it
// the current gravity whenever that scene has loaded.
struct PhysicsSceneData : Scene::Data {
  Vec2 gravity = kDefaultGravity;
};

struct ContactPoint2D {
  Vec2 point;       // world position, canvas units
  Vec2 normal;      // unit, from the other collider towards the receiver
  float separation = 0;  // canvas units, negative when penetrating
};

// The record a collision notification carries, as seen by the receiver:
// `collider` is the other collider, `otherCollider` the receiver's own one.
struct Collision2D {
  static constexpr int kMaxContacts = 8;

  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // of the other collider, or none
  Rigidbody2D* otherRigidbody = nullptr;  // of the receiver's collider, or none
  // The other body's velocity minus the receiver's, canvas units/s.
  Vec2 relativeVelocity;
  std::array<ContactPoint2D, kMaxContacts> contacts{};
  int contactCount = 0;  // 0 in an exit notification

  GameObject& gameObject() const;
  Transform& transform() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;            // canvas units; the origin for a collider containing it
  Vec2 normal;           // unit; minus the direction for a collider containing the origin
  float distance = 0;    // canvas units from the origin
  float fraction = 0;    // distance / the ray's length
};

}  // namespace engine
