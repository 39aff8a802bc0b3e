#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_types.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// One convex piece of a collider's outline in the collider's local space
// (canvas units, before the transform's scale): a circle or a polygon of
// 3 to 8 points.
struct ShapePiece {
  static constexpr int kMaxPoints = 8;
  bool circle = false;
  Vec2 center;
  float radius = 0;
  int count = 0;
  Vec2 points[kMaxPoints];
};

// Base of the 2D colliders. A collider takes part in physics while it is
// switched on and its object is active; it rides on the Rigidbody2D of its
// object (or of the nearest ancestor that has one) and otherwise stands
// still where its transform puts it, following it when tweens or scripts
// move it. On a UI object the transform's rectangle is the local frame.
//
// Trigger and collision notifications go to every component of the object
// (switched-off ones too) after the physics step. Switching a collider off,
// hiding or destroying its object ends its contacts with exit notifications
// at once.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  // Moves the outline within the local frame, canvas units.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 v);
  float density() const { return density_; }
  void setDensity(float kgPerSquareMetre);
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);

  // The body it rides on, or none for a collider that stands still.
  Rigidbody2D* attachedRigidbody() const;
  const std::string& tag() const;
  bool compareTag(std::string_view t) const;

  // Whether a world point (canvas units) lies inside the outline.
  bool overlapPoint(Vec2 worldPoint) const;
  // Whether it overlaps any other collider in play (those on the same
  // object or riding on the same body excepted).
  bool overlapsAny() const;

  // The outline as convex pieces in local space; empty when degenerate.
  virtual void localPieces(std::vector<ShapePiece>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  // A collider itself never handles contacts (so it need not be told).
  void OnTriggerEnter2D(Collider2D&) final {}
  void OnTriggerStay2D(Collider2D&) final {}
  void OnTriggerExit2D(Collider2D&) final {}
  void OnCollisionEnter2D(Collision2D&) final {}
  void OnCollisionStay2D(Collision2D&) final {}
  void OnCollisionExit2D(Collision2D&) final {}

 protected:
  // Call when the outline changed in a way the layer cannot see.
  void outlineChanged() { ++outlineVersion_; }
  std::uint32_t outlineVersion() const { return outlineVersion_; }

 private:
  friend class PhysicsSystem;
  friend class Rigidbody2D;

  bool isTrigger_ = false;
  Vec2 offset_{};
  float density_ = 1.0f;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  std::uint32_t outlineVersion_ = 0;

  // Kept by the physics system.
  PhysicsSystem* system_ = nullptr;
  std::uint64_t serial_ = 0;      // registration order: the tie-breaker of every ordering
  Rigidbody2D* rider_ = nullptr;  // the rigid body the fixtures are on, if any
  b2Body* ownBody_ = nullptr;     // the static body of a collider without rigid body
  GameObject* cachedParent_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<ShapePiece> built_;  // body-frame pieces the fixtures were made from, metres
  // What the outline and the pose of its own body were made from.
  Vec3 seenPosition_{};
  Quat seenRotation_{};
  Vec3 seenScale_{};
  Rect seenRect_{};
  std::uint32_t seenOutline_ = 0;
  bool attachDirty_ = true;
  bool fixturesDirty_ = true;
};

}  // namespace engine
