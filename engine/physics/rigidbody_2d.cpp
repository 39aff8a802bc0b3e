/*
 * Holds a body's settings and passes them on to its Box2D body while one exists. The setters keep
 * the value in a field, so it is there before the body is; the getters of motion, mass and pose
 * prefer the live body over the field or transform. Lengths are divided by 100 and angles turned
 * into radians on the way in, and back on the way out. Stored moves and pending forces wait here
 * for PhysicsSystem.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/context/context.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {
constexpr float kToM = 1.0f / kUnitsPerMetre;
b2Vec2 toB2(Vec2 units) { return {units.x * kToM, units.y * kToM}; }
Vec2 fromB2(b2Vec2 m) { return {m.x * kUnitsPerMetre, m.y * kUnitsPerMetre}; }

// True means the value is bad and the caller must return before it changes a field or the body.
bool refuse(const Rigidbody2D& rb, const char* what, bool ok) {
  if (ok) return false;
  logWarning("refused a bad {} on the rigid body of '{}'", what, rb.name());
  return true;
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::setBodyType(BodyType2D t) {
  if (t == type_) return;
  type_ = t;
  if (body_) {
    body_->SetType(t == BodyType2D::Dynamic     ? b2_dynamicBody
                   : t == BodyType2D::Kinematic ? b2_kinematicBody
                                                : b2_staticBody);
    // SetType recomputes the mass from the fixtures, so a mass given by setMass has to be put
    // back.
    applySettings();
  }
}

void Rigidbody2D::setSimulated(bool on) {
  if (on == simulated_) return;
  simulated_ = on;
  if (system_) system_->bodySimulationChanged(*this);
}

void Rigidbody2D::setGravityScale(float s) {
  if (refuse(*this, "gravity scale", isFinite(s))) return;
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::setDrag(float d) {
  if (refuse(*this, "drag", isFinite(d) && d >= 0)) return;
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
  if (refuse(*this, "angular drag", isFinite(d) && d >= 0)) return;
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (body_) body_->SetFixedRotation(on);
}

Vec2 Rigidbody2D::velocity() const {
  if (body_) return fromB2(body_->GetLinearVelocity());
  return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (refuse(*this, "velocity", isFinite(v))) return;
  velocity_ = v;
  if (body_ && type_ != BodyType2D::Static) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
  if (body_) return body_->GetAngularVelocity() * kRad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float d) {
  if (refuse(*this, "angular velocity", isFinite(d))) return;
  angularVelocity_ = d;
  if (body_ && type_ != BodyType2D::Static) body_->SetAngularVelocity(d * kDeg2Rad);
}

float Rigidbody2D::mass() const {
  if (body_) return body_->GetMass();
  return mass_.value_or(0.0f);
}

void Rigidbody2D::setMass(float kg) {
  if (refuse(*this, "mass", isFinite(kg) && kg > 0)) return;
  mass_ = kg;
  applySettings();
}

// With a body this is the body's own pose, so a transform moved by a script shows here only after
// the next sync.
Vec2 Rigidbody2D::position() const {
  if (body_) return fromB2(body_->GetPosition());
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * kRad2Deg;
  return transform().eulerAngles().z;
}

// Only stores the target; a second call before the step replaces the first.
void Rigidbody2D::movePosition(Vec2 p) {
  if (refuse(*this, "move position", isFinite(p))) return;
  moveTarget_ = p;
}

void Rigidbody2D::moveRotation(float degrees) {
  if (refuse(*this, "move rotation", isFinite(degrees))) return;
  rotateTarget_ = degrees;
}

// Unless the type is dynamic the force is dropped, not queued. In numbers, 981 on a 1 kg body is
// 9.81 N, an acceleration of 981 canvas units/s^2.
void Rigidbody2D::addForce(Vec2 f, ForceMode2D mode) {
  if (refuse(*this, "force", isFinite(f))) return;
  if (type_ != BodyType2D::Dynamic) return;
  if (body_) {
    if (mode == ForceMode2D::Force)
      body_->ApplyForceToCenter(toB2(f), true);
    else
      body_->ApplyLinearImpulseToCenter(toB2(f), true);
  } else if (mode == ForceMode2D::Force) {
    // Summed in canvas units, still unconverted, until there is a body to take it.
    pendingForce_ += f;
  } else {
    pendingImpulse_ += f;
  }
}

// A torque of 573000 becomes about 1 N m: times pi/180 is about 10000, and divided by 100 twice is
// 1.
void Rigidbody2D::addTorque(float t, ForceMode2D mode) {
  if (refuse(*this, "torque", isFinite(t))) return;
  if (type_ != BodyType2D::Dynamic) return;
  // Degrees and canvas units^2 to radians and metres^2.
  float m = t * kDeg2Rad * kToM * kToM;
  if (body_) {
    if (mode == ForceMode2D::Force)
      body_->ApplyTorque(m, true);
    else
      body_->ApplyAngularImpulse(m, true);
  } else if (mode == ForceMode2D::Force) {
    pendingTorque_ += t;
  } else {
    pendingAngularImpulse_ += t;
  }
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::applySettings() {
  if (!body_) return;
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(freezeRotation_);
  // Starts again from the fixtures' mass, so repeated calls do not scale an inertia that was
  // already scaled.
  body_->ResetMassData();
  if (mass_ && type_ == BodyType2D::Dynamic) {
    b2MassData md;
    body_->GetMassData(&md);
    float old = md.mass > 0 ? md.mass : 1.0f;
    // Inertia is scaled along with the mass: going from 2 kg to 6 kg, an inertia of 4 becomes 12.
    md.I *= *mass_ / old;
    md.mass = *mass_;
    body_->SetMassData(&md);
  }
}

void Rigidbody2D::OnEnable() {
  PhysicsSystem::of(context()).addBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (system_) system_->removeBody(*this);
}

}  // namespace engine
