/*
 * Keeps a collider's settings and its membership in the physics system. Setters do not touch
 * fixtures themselves: trigger and material changes raise a dirty flag, while an offset change
 * advances the outline version. Enabling registers the collider; overlap queries answer false
 * while no system is attached.
 */
#include "engine/physics/collider_2d.h"

#include "engine/context/context.h"
#include "engine/physics/collider_pointer.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::setTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  fixturesDirty_ = true;
}

void Collider2D::setOffset(Vec2 v) {
  if (!isFinite(v)) {
    logWarning("refused a non-finite collider offset on '{}'", name());
    return;
  }
  offset_ = v;
  outlineChanged();
}

void Collider2D::setDensity(float d) {
  // The finite test is needed besides the range test, since NaN < 0 is false. Zero is accepted.
  if (!isFinite(d) || d < 0) {
    logWarning("refused collider density {} on '{}'", d, name());
    return;
  }
  density_ = d;
  fixturesDirty_ = true;
}

void Collider2D::setFriction(float f) {
  if (!isFinite(f) || f < 0) {
    logWarning("refused collider friction {} on '{}'", f, name());
    return;
  }
  friction_ = f;
  fixturesDirty_ = true;
}

void Collider2D::setBounciness(float b) {
  if (!isFinite(b) || b < 0) {
    logWarning("refused collider bounciness {} on '{}'", b, name());
    return;
  }
  bounciness_ = b;
  fixturesDirty_ = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // In play the recorded rider is the answer, null for a collider that stands still.
  if (system_) return rider_;
  // Not in play: the body it would ride on.
  Rigidbody2D* rb = gameObject().getComponentInParent<Rigidbody2D>();
  // A switched-off body counts as none; no further ancestor is tried.
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::compareTag(std::string_view t) const { return gameObject().compareTag(t); }

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  return system_ && system_->overlapPoint(*this, worldPoint);
}

bool Collider2D::overlapsAny() const { return system_ && system_->overlapsAny(*this); }

void Collider2D::OnEnable() {
  PhysicsSystem::of(context()).addCollider(*this);
  // A collider in play can be pressed.
  ColliderPointer::of(context());
}

void Collider2D::OnDisable() {
  // Without a system there is no registration to undo.
  if (system_) system_->removeCollider(*this);
}

}  // namespace engine
