/*
 * Keeps a Box2D world, which works in metres, in step with the engine's transforms, colliders and
 * rigid bodies, which use canvas units. fixedStep is the main path: syncTransforms carries moved
 * transforms and changed outlines into bodies and fixtures, waiting forces and move targets are
 * applied, the world steps, writeBack returns the poses, and the touching pairs are compared with
 * the last step's to send enter, stay and exit calls. Queries run the same sync first, so they see
 * moves made between steps. Handlers may remove colliders during notifications, so ended pairs and
 * destroyed components are checked between calls.
 */
#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/context/context.h"

namespace engine {

namespace {
constexpr float kToM = 1.0f / kUnitsPerMetre;
// Serves positions, velocities and forces alike; normals have no unit and are copied without it.
b2Vec2 toB2(Vec2 u) { return {u.x * kToM, u.y * kToM}; }
Vec2 fromB2(b2Vec2 m) { return {m.x * kUnitsPerMetre, m.y * kUnitsPerMetre}; }

// A transform further than this from its body has been moved by someone
// else; closer is the rounding of our own write-back.
constexpr float kPoseTolerance = 1e-3f;   // canvas units
constexpr float kAngleTolerance = 1e-3f;  // degrees
// Outlines that change by less than this keep their fixtures.
constexpr float kOutlineTolerance = 1e-6f;  // metres
// Box2D welds polygon points closer than half its linear slop and needs
// some area; smaller pieces are left out instead of tripping its asserts.
constexpr float kWeldDistance = 0.5f * b2_linearSlop * 1.05f;
constexpr float kMinArea = 16 * b2_epsilon;
constexpr float kMinRadius = 1e-4f;
// The longest ray: Box2D's tree cannot take an infinite one.
constexpr float kMaxRayUnits = 1e6f;

// syncCollider puts the collider's address into each fixture it makes, so the fixtures must be
// destroyed before the collider goes away.
Collider2D* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Difference of two angles in degrees, wrapped to [0, 180].
float angleGap(float a, float b) {
  // For 350 and 10 the difference is 340, which is over 180, so the gap is 20.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// The shorter way round, with its sign: from 350 to 10 the raw difference of -340 becomes +20, and
// from 10 to 350 it becomes -20.
float signedAngleStep(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// The z angle (degrees) of a rotation; the quick way for the usual flat one.
float zDegrees(Quat q) {
  // The result can lie outside -180 to 180: a quaternion and its negative are the same rotation
  // but come out 360 degrees apart. Callers that compare angles use angleGap for this reason.
  if (q.x == 0 && q.y == 0) return 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
  return q.eulerAngles().z;
}

// A flat rotation from Box2D's cosine and sine of the angle, without trig.
Quat flatRotation(b2Rot r) {
  // Half-angle formulas: for 90 degrees the cosine is 0 and the sine 1, so w is 0.7071 and z is 1
  // / 1.4142 = 0.7071. The max keeps a cosine rounded just below -1 out of the square root, and a
  // tiny w is not divided by.
  float w = std::sqrt(std::max(0.0f, (1.0f + r.c) * 0.5f));
  if (w > 1e-4f) return {0, 0, r.s / (2.0f * w), w};
  return {0, 0, 1, 0};  // half a turn
}

// The second comparison accepts the negated quaternion, which is the same rotation. flatRotation
// never gives a negative w, while a transform may hold one.
bool sameRotation(Quat a, Quat b) {
  constexpr float e = 1e-7f;
  auto close = [&](float u, float v) { return std::fabs(u - v) <= e; };
  return (close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z) && close(a.w, b.w)) ||
         (close(a.x, -b.x) && close(a.y, -b.y) && close(a.z, -b.z) && close(a.w, -b.w));
}

Vec2 rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Pieces are compared in order, so the same outline with its pieces or points listed differently
// counts as changed.
bool samePieces(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b) {
  if (a.size() != b.size()) return false;
  auto near = [](Vec2 u, Vec2 v) {
    return std::fabs(u.x - v.x) <= kOutlineTolerance && std::fabs(u.y - v.y) <= kOutlineTolerance;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    const ShapePiece& p = a[i];
    const ShapePiece& q = b[i];
    if (p.circle != q.circle || p.count != q.count) return false;
    if (p.circle) {
      if (!near(p.center, q.center) || std::fabs(p.radius - q.radius) > kOutlineTolerance) return false;
      continue;
    }
    for (int k = 0; k < p.count; ++k)
      if (!near(p.points[k], q.points[k])) return false;
  }
  return true;
}

// The distance test covers each pair of points, not just neighbours, because Box2D welds any two
// that are too close. The area comes from the cross products of successive points, and its sign is
// dropped because a mirroring scale reverses the winding.
bool usablePolygon(const ShapePiece& p) {
  if (p.count < 3) return false;
  for (int i = 0; i < p.count; ++i)
    for (int j = i + 1; j < p.count; ++j)
      if ((p.points[i] - p.points[j]).sqrLength() < kWeldDistance * kWeldDistance) return false;
  float area = 0;
  for (int i = 0; i < p.count; ++i) {
    Vec2 u = p.points[i], v = p.points[(i + 1) % p.count];
    area += u.x * v.y - v.x * u.y;
  }
  return std::fabs(area * 0.5f) > kMinArea;
}

// A std::exception from one handler is logged here, so it neither stops the remaining receivers
// nor unwinds through the dispatch counters.
template <class F>
void guardedCall(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    logError("{} of a component on '{}' failed: {}", hook, c.name(), ex.what());
  }
}

// Query callbacks collect only; nothing of ours runs inside Box2D.
struct FixtureCollector : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

// Box2D reports the fixtures in no particular order, so raycast sorts the hits itself.
struct RayCollector : b2RayCastCallback {
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  std::vector<Hit> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    hits.push_back({f, point, normal, fraction});
    return 1.0f;  // the whole ray: every collider along it
  }
};

// The tree is queried with a box, not a point, so this makes a tiny one around the point. What it
// finds are candidates that still need TestPoint.
b2AABB pointBox(b2Vec2 p) {
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-5f, 1e-5f);
  box.upperBound = p + b2Vec2(1e-5f, 1e-5f);
  return box;
}
}  // namespace

// --- Set-up -------------------------------------------------------------------

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(toB2(Vec2{}))) {
  // Gravity is held in Box2D's own units and goes in without toB2, here and in setGravity.
  world_->SetGravity({gravity_.x, gravity_.y});
  world_->SetAllowSleeping(true);
  world_->SetContinuousPhysics(true);
}

PhysicsSystem::~PhysicsSystem() {
  // The context destroys its objects first; anything left only forgets us.
  for (Collider2D* c : colliders_) {
    // The Box2D objects go with world_, so the pointers to them are just cleared, not destroyed
    // one by one.
    c->system_ = nullptr;
    c->rider_ = nullptr;
    c->ownBody_ = nullptr;
    c->fixtures_.clear();
    c->built_.clear();
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->system_ = nullptr;
    rb->body_ = nullptr;
  }
}

PhysicsSystem& PhysicsSystem::of(Context& ctx) {
  if (auto* s = ctx.system<PhysicsSystem>()) return *s;
  return ctx.addSystem<PhysicsSystem>();
}

PhysicsSystem& PhysicsSystem::current() { return of(Context::current()); }

void PhysicsSystem::setGravity(Vec2 g) {
  if (!isFinite(g)) {
    logWarning("refused a non-finite gravity");
    return;
  }
  gravity_ = g;
  world_->SetGravity({g.x, g.y});
  // Sleeping bodies would not notice the change.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_ && rb->type_ == BodyType2D::Dynamic) rb->body_->SetAwake(true);
}

// Records the value with the scene and leaves the world alone; it takes effect when sceneLoaded is
// called for that scene.
void PhysicsSystem::setSceneGravity(Scene& s, Vec2 g) {
  if (!isFinite(g)) {
    logWarning("refused a non-finite gravity for scene '{}'", s.name());
    return;
  }
  s.data<PhysicsSceneData>().gravity = g;
}

// There is a single world, so the scene loaded last sets the gravity for the bodies of the other
// scenes too.
void PhysicsSystem::sceneLoaded(Scene& s) { setGravity(s.data<PhysicsSceneData>().gravity); }

// --- Registration ---------------------------------------------------------------

void PhysicsSystem::addCollider(Collider2D& c) {
  if (c.system_ == this) return;
  c.system_ = this;
  c.serial_ = nextSerial_++;
  c.attachDirty_ = true;
  c.fixturesDirty_ = true;
  colliders_.push_back(&c);
}

void PhysicsSystem::removeCollider(Collider2D& c) {
  if (c.system_ != this) return;
  // Has to come first: the fixtures are found through rider_ or ownBody_, and both are cleared
  // further down.
  detachFixtures(c);
  if (c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
  // Cleared before the exits go out, or addCollider would take a handler's new registration for a
  // repeat and ignore it.
  c.system_ = nullptr;
  // Exits last: their handlers may switch the collider on again.
  dropPairsOf(c, true);
  // rider_ is kept until now because deliver reads it to reach the body's object. If a handler
  // registered the collider again, the field belongs to that registration and stays.
  if (!c.system_) c.rider_ = nullptr;
}

// The Box2D body is made later by syncBody. Colliders on this object or below it look for their
// body again, as the new one may be nearer than the one they ride.
void PhysicsSystem::addBody(Rigidbody2D& rb) {
  if (rb.system_ == this) return;
  rb.system_ = this;
  bodies_.push_back(&rb);
  GameObject& owner = rb.gameObject();
  for (Collider2D* c : colliders_)
    if (&c->gameObject() == &owner || c->gameObject().isChildOf(owner)) c->attachDirty_ = true;
}

// No pair ends here. The colliders stay registered and get another body at the next sync, and the
// comparison in the next step decides whether a touch stays or exits.
void PhysicsSystem::removeBody(Rigidbody2D& rb) {
  if (rb.system_ != this) return;
  for (Collider2D* c : colliders_)
    if (c->rider_ == &rb) {
      // The fixtures go with the body.
      c->fixtures_.clear();
      c->built_.clear();
      c->rider_ = nullptr;
      c->attachDirty_ = true;
    }
  destroyBody(rb);
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
  rb.system_ = nullptr;
}

void PhysicsSystem::bodySimulationChanged(Rigidbody2D& rb) {
  if (!rb.body_) return;
  rb.body_->SetEnabled(rb.simulated_);
  if (rb.simulated_) return;
  // Gathered first because exit handlers may add or remove colliders, which would upset a loop
  // over colliders_.
  std::vector<Collider2D*> riders;
  for (Collider2D* c : colliders_)
    if (c->rider_ == &rb) riders.push_back(c);
  for (Collider2D* c : riders) dropPairsOf(*c, true);
}

void PhysicsSystem::componentDestroyed(Component& c) {
  // Recorded before the removal below, so that notifications under way, and those the removal
  // itself starts, skip this component.
  if (dispatchDepth_ > 0) destroyedDuringDispatch_.push_back(&c);
  // OnDisable has normally done this; a component destroyed without it
  // (never enabled) must not stay behind.
  if (auto* col = dynamic_cast<Collider2D*>(&c))
    removeCollider(*col);
  else if (auto* rb = dynamic_cast<Rigidbody2D*>(&c))
    removeBody(*rb);
}

// --- Bodies and fixtures --------------------------------------------------------

void PhysicsSystem::createBody(Rigidbody2D& rb) {
  Transform& t = rb.transform();
  b2BodyDef def;
  def.type = rb.type_ == BodyType2D::Dynamic     ? b2_dynamicBody
             : rb.type_ == BodyType2D::Kinematic ? b2_kinematicBody
                                                 : b2_staticBody;
  def.position = toB2(t.position().xy());
  // Just the z angle reaches Box2D; a tilt about x or y stays in the transform, and writeBack
  // preserves it.
  def.angle = zDegrees(t.rotation()) * kDeg2Rad;
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.fixedRotation = rb.freezeRotation_;
  def.enabled = rb.simulated_;
  // A collider's own static body carries no such pointer, and fillContacts reads that as a body
  // without velocity.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
}

// Must run after syncTransforms, which creates the bodies and the fixtures that give them mass.
void PhysicsSystem::applyPending(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body) return;
  // Forces given before the body existed, now that its mass is known.
  if (rb.type_ == BodyType2D::Dynamic) {
    if (rb.pendingForce_.sqrLength() > 0) body->ApplyForceToCenter(toB2(rb.pendingForce_), true);
    if (rb.pendingImpulse_.sqrLength() > 0) body->ApplyLinearImpulseToCenter(toB2(rb.pendingImpulse_), true);
    // Torque goes with length squared, hence kToM twice, and its degrees become radians.
    if (rb.pendingTorque_ != 0) body->ApplyTorque(rb.pendingTorque_ * kDeg2Rad * kToM * kToM, true);
    if (rb.pendingAngularImpulse_ != 0)
      body->ApplyAngularImpulse(rb.pendingAngularImpulse_ * kDeg2Rad * kToM * kToM, true);
  }
  // Cleared for the other body types as well, so a force given to a static or kinematic body does
  // not show up if it later becomes dynamic.
  rb.pendingForce_ = rb.pendingImpulse_ = {};
  rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0;
}

// The velocities are read while the body still exists; createBody starts the next one from them.
void PhysicsSystem::destroyBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  // Keep what a re-enabled body should start with.
  rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
}

// Call it before rider_ or ownBody_ changes, because these name the body that owns the fixtures.
void PhysicsSystem::detachFixtures(Collider2D& c) {
  b2Body* body = c.rider_ ? c.rider_->body_ : c.ownBody_;
  if (body)
    for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
  c.fixtures_.clear();
  c.built_.clear();
  c.fixturesDirty_ = true;
}

// Picks the nearest registered rigid body, starting at the collider's own object and going up.
// With bodies on both parent and grandparent the parent's wins; one that is not registered with
// this system is passed over.
void PhysicsSystem::attach(Collider2D& c) {
  c.attachDirty_ = false;
  c.cachedParent_ = c.gameObject().parent();
  Rigidbody2D* found = nullptr;
  for (GameObject* g = &c.gameObject(); g && !found; g = g->parent())
    for (Rigidbody2D* rb : g->getComponents<Rigidbody2D>())
      if (rb->system_ == this) {
        found = rb;
        break;
      }
  // The same body keeps its fixtures and contacts. A collider that has neither a rider nor its own
  // body goes on, and syncCollider then makes it a static one.
  if (found == c.rider_ && (found || c.ownBody_)) return;
  detachFixtures(c);
  c.rider_ = found;
  if (found && c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
}

// Works in two stages: an exact comparison with the last seen pose skips untouched transforms
// cheaply, then a comparison with the body, within the tolerances, filters out rounding. A
// transform at x = 10.0005 with its body at 10 is left alone; one at 10.01 makes the body jump.
void PhysicsSystem::syncBody(Rigidbody2D& rb) {
  Transform& t = rb.transform();
  Vec3 p3 = t.position();
  Quat q = t.rotation();
  if (!rb.body_) {
    createBody(rb);
  } else if (!(p3 == rb.seenPosition_ && q == rb.seenRotation_)) {
    // Someone moved the transform: the body jumps there.
    b2Body* body = rb.body_;
    Vec2 p = p3.xy();
    float a = zDegrees(q);
    Vec2 bp = fromB2(body->GetPosition());
    if (std::fabs(p.x - bp.x) > kPoseTolerance || std::fabs(p.y - bp.y) > kPoseTolerance ||
        angleGap(a, body->GetAngle() * kRad2Deg) > kAngleTolerance) {
      // This places the body without changing its velocity.
      body->SetTransform(toB2(p), a * kDeg2Rad);
      if (body->GetType() != b2_staticBody) body->SetAwake(true);
      // What it jumped away from or onto has to look again.
      for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
  }
  // Stored even when nothing moved, because writeBack takes these values as the transform's
  // current pose.
  rb.seenPosition_ = p3;
  rb.seenRotation_ = q;
}

// Brings one collider up to date in three stages: which body it belongs to, where its own static
// body stands, and whether its outline in the body's frame differs from the fixtures it has.
// Fixtures are replaced just in the last case, since that discards their contacts.
void PhysicsSystem::syncCollider(Collider2D& c) {
  // A new parent can put the collider under a different rigid body.
  if (c.attachDirty_ || c.cachedParent_ != c.gameObject().parent()) attach(c);
  Transform& t = c.transform();

  b2Body* body = nullptr;
  if (c.rider_) {
    body = c.rider_->body_;
    // The bodies are synced before the colliders, so a rider normally has its body by now.
    if (!body) return;
  } else {
    Vec3 p3 = t.position();
    Quat q = t.rotation();
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = toB2(p3.xy());
      def.angle = zDegrees(q) * kDeg2Rad;
      c.ownBody_ = world_->CreateBody(&def);
    } else if (!(p3 == c.seenPosition_ && q == c.seenRotation_)) {
      b2Body* own = c.ownBody_;
      Vec2 p = p3.xy();
      float a = zDegrees(q);
      Vec2 bp = fromB2(own->GetPosition());
      if (std::fabs(p.x - bp.x) > kPoseTolerance || std::fabs(p.y - bp.y) > kPoseTolerance ||
          angleGap(a, own->GetAngle() * kRad2Deg) > kAngleTolerance) {
        own->SetTransform(toB2(p), a * kDeg2Rad);
        for (b2ContactEdge* e = own->GetContactList(); e; e = e->next) e->other->SetAwake(true);
      }
    }
    c.seenPosition_ = p3;
    c.seenRotation_ = q;
    body = c.ownBody_;
  }

  // The outline in the body's frame, metres. In its own frame it changes
  // only with the scale, the collider's settings or the UI rectangle.
  Vec3 s3 = t.lossyScale();
  bool ownFrame = !c.rider_ || &c.rider_->gameObject() == &c.gameObject();
  Rect rect = t.isRect() ? t.rect() : Rect{};
  // A collider on a child of its body gets no such shortcut: it can move relative to the body
  // without any of these values changing, so its outline is mapped again and compared below.
  if (ownFrame && !c.fixturesDirty_ && s3 == c.seenScale_ && rect == c.seenRect_ &&
      c.outlineVersion_ == c.seenOutline_)
    return;
  c.seenScale_ = s3;
  c.seenRect_ = rect;
  c.seenOutline_ = c.outlineVersion_;
  c.localPieces(scratchPieces_);
  scratchBody_.clear();
  // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 under scale (2, -3)
  // becomes 1.5 units.
  float radiusScale = std::max(std::fabs(s3.x), std::fabs(s3.y));
  Vec2 bodyPos;
  float bodyAngle = 0;
  if (!ownFrame) {
    Transform& bt = c.rider_->transform();
    bodyPos = bt.position().xy();
    bodyAngle = zDegrees(bt.rotation()) * kDeg2Rad;
  }
  auto map = [&](Vec2 local) -> Vec2 {
    // The body already holds position and rotation, so scale is enough here: (0.5, 0.5) under
    // scale (2, 3) becomes (1, 1.5) units.
    if (ownFrame) return Vec2{local.x * s3.x, local.y * s3.y} * kToM;
    Vec2 w = t.transformPoint(Vec3{local.x, local.y, 0}).xy();
    // World space back into the body's frame: with the body at (10, 0) turned by 90 degrees, the
    // world point (10, 2) is (0, 2) away and turns back to (2, 0).
    return rotate(w - bodyPos, -bodyAngle) * kToM;
  };
  for (const ShapePiece& lp : scratchPieces_) {
    ShapePiece bp = lp;
    if (lp.circle) {
      bp.center = map(lp.center);
      bp.radius = lp.radius * radiusScale * kToM;
    } else {
      for (int i = 0; i < lp.count; ++i) bp.points[i] = map(lp.points[i]);
    }
    scratchBody_.push_back(bp);
  }
  if (!c.fixturesDirty_ && samePieces(scratchBody_, c.built_)) return;

  // New fixtures mean new Box2D contacts, but pairs are keyed by the colliders' serials, so a
  // touch that goes on is still reported as a stay.
  for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
  c.fixtures_.clear();
  c.built_ = scratchBody_;
  c.fixturesDirty_ = false;
  b2FixtureDef def;
  def.density = c.density_;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ShapePiece& p : c.built_) {
    if (p.circle) {
      // A piece too small for a fixture stays in built_, so the next comparison still matches and
      // does not rebuild the collider.
      if (p.radius < kMinRadius) continue;
      b2CircleShape shape;
      shape.m_p = {p.center.x, p.center.y};
      shape.m_radius = p.radius;
      // CreateFixture clones the shape, so one on the stack is enough.
      def.shape = &shape;
      c.fixtures_.push_back(body->CreateFixture(&def));
    } else {
      if (!usablePolygon(p)) continue;
      b2Vec2 pts[ShapePiece::kMaxPoints];
      for (int i = 0; i < p.count; ++i) pts[i] = {p.points[i].x, p.points[i].y};
      b2PolygonShape shape;
      shape.Set(pts, p.count);
      def.shape = &shape;
      c.fixtures_.push_back(body->CreateFixture(&def));
    }
  }
  // Creating fixtures makes Box2D work out the mass from the densities again, so a body with mass_
  // set has its settings applied once more.
  if (c.rider_ && c.rider_->mass_) c.rider_->applySettings();
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// Bodies go first because a riding collider puts its fixtures on its rider's body.
void PhysicsSystem::syncTransforms() {
  for (Rigidbody2D* rb : bodies_) syncBody(*rb);
  for (Collider2D* c : colliders_) syncCollider(*c);
}

void PhysicsSystem::writeBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    // A sleeping body has not moved, and a static one is not moved by the step.
    if (!body || body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
    Transform& t = rb->transform();
    // The transform is as syncBody saw it at the start of this step.
    Vec3 cur = rb->seenPosition_;
    Quat q = rb->seenRotation_;
    Vec2 p = fromB2(body->GetPosition());
    bool changed = false;
    if (cur.x != p.x || cur.y != p.y) {
      // Box2D knows nothing of z, so the transform's own value is kept.
      t.setPosition({p.x, p.y, cur.z});
      changed = true;
    }
    if (q.x == 0 && q.y == 0) {
      Quat target = flatRotation(body->GetTransform().q);
      if (!sameRotation(q, target)) {
        t.setRotation(target);
        changed = true;
      }
    } else {
      // For a tilted object just the z angle is replaced; writing a flat rotation would lose the
      // other two.
      Vec3 e = q.eulerAngles();
      float a = body->GetAngle() * kRad2Deg;
      if (angleGap(e.z, a) > 1e-4f) {
        t.setEulerAngles({e.x, e.y, a});
        changed = true;
      }
    }
    if (changed) {
      // Read back from the transform, as a pose stored relative to a parent may round differently.
      // syncBody compares exactly and would otherwise see a move.
      rb->seenPosition_ = t.position();
      rb->seenRotation_ = t.rotation();
    }
  }
}

// --- The step -------------------------------------------------------------------

void PhysicsSystem::fixedStep(float dt) {
  if (dt <= 0) return;
  syncTransforms();

  // movePosition/moveRotation: a velocity that gets there in this step.
  for (Rigidbody2D* rb : bodies_) {
    applyPending(*rb);
    b2Body* body = rb->body_;
    if (!body || (!rb->moveTarget_ && !rb->rotateTarget_)) continue;
    if (body->GetType() == b2_staticBody) {
      // A static body is not carried by a velocity, so it is placed at the target directly; a
      // target not given keeps the present value.
      Vec2 p = rb->moveTarget_ ? *rb->moveTarget_ : fromB2(body->GetPosition());
      float a = rb->rotateTarget_ ? *rb->rotateTarget_ * kDeg2Rad : body->GetAngle();
      body->SetTransform(toB2(p), a);
    } else {
      rb->moving_ = true;
      // The present velocity is set aside in Box2D's units, so the one made up for the move lasts
      // a single step.
      b2Vec2 v = body->GetLinearVelocity();
      rb->savedVelocity_ = {v.x, v.y};
      rb->savedAngularVelocity_ = body->GetAngularVelocity();
      // A target 5 units away with dt = 0.02 needs 250 units per second.
      if (rb->moveTarget_) body->SetLinearVelocity(toB2((*rb->moveTarget_ - fromB2(body->GetPosition())) / dt));
      if (rb->rotateTarget_)
        body->SetAngularVelocity(signedAngleStep(body->GetAngle() * kRad2Deg, *rb->rotateTarget_) * kDeg2Rad / dt);
      body->SetAwake(true);
    }
    rb->moveTarget_.reset();
    rb->rotateTarget_.reset();
  }

  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) {
      // Taken after the move velocities are set, so a body under movePosition meets others with
      // the speed it really has in this step. fillContacts uses it because the step itself changes
      // velocities on impact.
      b2Vec2 v = rb->body_->GetLinearVelocity();
      rb->preStepVelocity_ = {v.x, v.y};
    }
  world_->Step(dt, velocityIterations, positionIterations);

  for (Rigidbody2D* rb : bodies_) {
    if (!rb->moving_ || !rb->body_) continue;
    rb->moving_ = false;
    // Puts back the velocity from before the move; what the step made of the temporary one is
    // dropped.
    rb->body_->SetLinearVelocity({rb->savedVelocity_.x, rb->savedVelocity_.y});
    rb->body_->SetAngularVelocity(rb->savedAngularVelocity_);
  }
  writeBack();

  // What touches now, against what touched after the last step.
  collectPairs(scratchPairs_);
  scratchPoints_.clear();
  events_.clear();
  size_t i = 0, j = 0;
  // Merges two lists sorted by Pair's operator<. If 1-2 and 1-3 touched before and 1-3 and 2-3
  // touch now, the result is exit 1-2, stay 1-3, enter 2-3.
  while (i < pairs_.size() || j < scratchPairs_.size()) {
    if (j == scratchPairs_.size() || (i < pairs_.size() && pairs_[i] < scratchPairs_[j])) {
      events_.push_back({pairs_[i++], Phase::Exit});
    } else if (i == pairs_.size() || scratchPairs_[j] < pairs_[i]) {
      // Filled before the event is pushed, because the event copies the pair together with its
      // range of contact points.
      fillContacts(scratchPairs_[j], nullptr, scratchPoints_);
      events_.push_back({scratchPairs_[j++], Phase::Enter});
    } else {
      fillContacts(scratchPairs_[j], &pairs_[i], scratchPoints_);
      events_.push_back({scratchPairs_[j++], Phase::Stay});
      ++i;
    }
  }
  // Swapped after the merge, which still copies old points out of points_, and before the
  // dispatch, in which handlers end pairs and deliver reads the new points.
  pairs_.swap(scratchPairs_);
  points_.swap(scratchPoints_);

  // Counts the pairs ended by handlers from here on; while it is zero, notify can skip its search.
  pairsEnded_ = 0;
  ++dispatchDepth_;
  for (size_t k = 0; k < events_.size(); ++k) {
    // A handler may have switched colliders off (their pairs have ended) or
    // destroyed them.
    const Event ev = events_[k];
    notify(ev.pair, ev.phase);
  }
  // Just the outermost dispatch empties the list, since the outer levels may still hold pointers
  // to what was destroyed in an inner one.
  if (--dispatchDepth_ == 0) destroyedDuringDispatch_.clear();
}

// Serials, unlike addresses, give the same order of notifications from run to run. As trigger is
// part of the key, a touch that changes between collision and trigger exits as one kind and enters
// as the other.
bool PhysicsSystem::Pair::operator<(const Pair& o) const {
  if (sa != o.sa) return sa < o.sa;
  if (sb != o.sb) return sb < o.sb;
  return trigger < o.trigger;
}

// Gathers one raw contact per touching pair of fixtures, then sorts and groups them into one Pair
// per two colliders. The result is sorted, as the merge in fixedStep and the search in notify
// require.
void PhysicsSystem::collectPairs(std::vector<Pair>& out) {
  std::vector<RawContact>& raws = raws_;
  raws.clear();
  auto add = [&](b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
    Collider2D* ca = colliderOf(fa);
    Collider2D* cb = colliderOf(fb);
    if (!ca || !cb || ca == cb) return;
    RawContact r;
    r.contact = contact;
    // The lower serial becomes a: serials 7 and 3 are stored as 3-7 with swapped set, so both
    // orders give one key and fillContacts knows to turn the normal.
    r.swapped = ca->serial_ > cb->serial_;
    if (r.swapped) std::swap(ca, cb);
    r.pair.a = ca;
    r.pair.b = cb;
    r.pair.sa = ca->serial_;
    r.pair.sb = cb->serial_;
    r.pair.trigger = fa->IsSensor() || fb->IsSensor();
    raws.push_back(r);
  };

  // Box2D's contacts: every pair with a dynamic body.
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext())
    if (k->IsTouching() && k->IsEnabled()) add(k->GetFixtureA(), k->GetFixtureB(), k);

  // Box2D leaves out pairs of two bodies that are not dynamic; triggers among
  // them still count when one of the two has a rigid body.
  FixtureCollector near;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    // Dynamic bodies are covered by the contact list above. A disabled body has no entries in the
    // tree, so its fixtures have no box to query with.
    if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      near.found.clear();
      world_->QueryAABB(&near, f->GetAABB(0));
      for (b2Fixture* g : near.found) {
        b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody) continue;
        if (!f->IsSensor() && !g->IsSensor()) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
          continue;
        // There is no Box2D contact, so the pair carries no points. Two kinematic bodies find the
        // same overlap once from each side, and the grouping below folds both into one pair.
        add(f, g, nullptr);
      }
    }
  }

  // The pieces of one pair keep Box2D's own (deterministic) order.
  for (size_t k = 0; k < raws.size(); ++k) raws[k].order = static_cast<std::uint32_t>(k);
  // std::sort does not keep equal elements in order, so the order field settles ties.
  std::sort(raws.begin(), raws.end(), [](const RawContact& x, const RawContact& y) {
    if (!x.pair.sameAs(y.pair)) return x.pair < y.pair;
    return x.order < y.order;
  });

  out.clear();
  for (size_t i = 0; i < raws.size();) {
    Pair p = raws[i].pair;
    // Half-open ranges into raws_: sorted contacts 1-2, 1-2, 1-3 give 1-2 the range 0 to 2 and 1-3
    // the range 2 to 3. They hold until the next collectPairs.
    p.rawBegin = static_cast<int>(i);
    size_t j = i;
    while (j < raws.size() && raws[j].pair.sameAs(p)) ++j;
    p.rawEnd = static_cast<int>(j);
    out.push_back(p);
    i = j;
  }
}

// The points of many pairs share one vector, and each pair keeps its start and count. Triggers get
// an empty range.
void PhysicsSystem::fillContacts(Pair& p, const Pair* before, std::vector<ContactPoint2D>& points) {
  p.pointBegin = static_cast<int>(points.size());
  p.pointCount = 0;
  if (p.trigger || p.rawBegin == p.rawEnd) return;
  const RawContact& first = raws_[static_cast<size_t>(p.rawBegin)];
  if (!first.contact) return;
  b2Body* bodyA = first.contact->GetFixtureA()->GetBody();
  b2Body* bodyB = first.contact->GetFixtureB()->GetBody();
  // Brings the bodies into the order of a and b, which Box2D's fixtures need not follow.
  if (first.swapped) std::swap(bodyA, bodyB);
  // Two sleeping bodies have not moved: the last step's record still holds.
  if (before && !bodyA->IsAwake() && !bodyB->IsAwake()) {
    p.relativeVelocity = before->relativeVelocity;
    // points_ still holds the last step's points here, because fixedStep swaps the vectors after
    // the merge.
    for (int k = 0; k < before->pointCount; ++k) points.push_back(points_[static_cast<size_t>(before->pointBegin + k)]);
    p.pointCount = before->pointCount;
    return;
  }
  // The velocity a body had when the step began: what a collision met.
  auto velocityBefore = [](b2Body* b) {
    auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
    return rb ? rb->preStepVelocity_ : Vec2{};
  };
  // The velocity of b as seen from a, turned into canvas units; deliver negates it for b's side.
  p.relativeVelocity = (velocityBefore(bodyB) - velocityBefore(bodyA)) * kUnitsPerMetre;
  for (int r = p.rawBegin; r < p.rawEnd; ++r) {
    const RawContact& raw = raws_[static_cast<size_t>(r)];
    if (!raw.contact) continue;
    b2WorldManifold wm;
    raw.contact->GetWorldManifold(&wm);
    int n = raw.contact->GetManifold()->pointCount;
    Vec2 normal{wm.normal.x, wm.normal.y};
    // Box2D's normal points from its fixture A to B, so a swapped contact needs it turned to point
    // from a to b.
    if (raw.swapped) normal = -normal;
    // The limit holds for the whole pair, not for each piece; points beyond kMaxContacts are
    // dropped because the record given to handlers has no room for them.
    for (int k = 0; k < n && p.pointCount < Collision2D::kMaxContacts; ++k) {
      points.push_back({fromB2(wm.points[k]), normal, wm.separations[k] * kUnitsPerMetre});
      ++p.pointCount;
    }
  }
}

// --- Notifications --------------------------------------------------------------

bool PhysicsSystem::destroyedMeanwhile(const void* p) const {
  return std::find(destroyedDuringDispatch_.begin(), destroyedDuringDispatch_.end(), p) !=
         destroyedDuringDispatch_.end();
}

// Takes the pairs out of pairs_ before telling anyone, so handlers already find them ended.
// remove_if keeps the rest in order, which the binary search in notify relies on.
void PhysicsSystem::dropPairsOf(Collider2D& c, bool tell) {
  std::vector<Pair> ended;
  auto keep = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
    if (p.a != &c && p.b != &c) return false;
    ended.push_back(p);
    return true;
  });
  pairs_.erase(keep, pairs_.end());
  pairsEnded_ += ended.size();
  if (!tell || ended.empty()) return;
  ++dispatchDepth_;
  for (const Pair& p : ended) notify(p, Phase::Exit);
  if (--dispatchDepth_ == 0) destroyedDuringDispatch_.clear();
}

// Tells a's side first, then b's. The checks are repeated in between: if a's enter handler
// switches b off, the pair has ended and b is not told of the enter.
void PhysicsSystem::notify(const Pair& p, Phase phase) {
  auto current = [&] {
    // Only a handler that ended pairs can have ended this one.
    if (phase == Phase::Exit || pairsEnded_ == 0) return true;
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
    return it != pairs_.end() && it->sameAs(p);
  };
  if (destroyedMeanwhile(p.a) || destroyedMeanwhile(p.b) || !current()) return;
  deliver(*p.a, *p.b, p, phase, true);
  if (destroyedMeanwhile(p.a) || destroyedMeanwhile(p.b) || !current()) return;
  deliver(*p.b, *p.a, p, phase, false);
}

// Builds the list of receivers before calling any of them, since a handler may change the
// components of the object. The caller must have raised dispatchDepth_ first, as it selects the
// frame.
void PhysicsSystem::deliver(Collider2D& self, Collider2D& other, const Pair& p, Phase phase, bool selfIsA) {
  if (static_cast<size_t>(dispatchDepth_) > dispatchFrames_.size())
    dispatchFrames_.resize(static_cast<size_t>(dispatchDepth_));
  // Each nesting level has its own frame, so exits sent from inside a handler do not overwrite the
  // receivers and record in use further out.
  DispatchFrame& frame = dispatchFrames_[static_cast<size_t>(dispatchDepth_ - 1)];
  std::vector<Component*>& receivers = frame.receivers;
  receivers.clear();
  GameObject& own = self.gameObject();
  // A scene on its way out hears nothing more; what stays learns of the exit.
  if (own.scene() && own.scene()->isUnloading()) return;
  // The collider and its body have final, empty handlers: left out.
  Component* skipA = &self;
  Component* skipB = self.rider_;
  for (auto& comp : own.components())
    if (comp.get() != skipA && comp.get() != skipB) receivers.push_back(comp.get());
  // A collider on a child of its body also tells the body's object.
  if (self.rider_ && &self.rider_->gameObject() != &own)
    for (auto& comp : self.rider_->gameObject().components())
      if (comp.get() != skipB) receivers.push_back(comp.get());

  // Reused: clearing a fresh record for every side costs more than the rest.
  Collision2D& record = frame.record;
  if (!p.trigger) {
    record.collider = &other;
    record.otherCollider = &self;
    record.rigidbody = other.rider_;
    record.otherRigidbody = self.rider_;
    record.relativeVelocity = selfIsA ? p.relativeVelocity : -p.relativeVelocity;
    record.contactCount = 0;
    // An exit's range refers to the previous step's points, which are no longer in points_, so it
    // is delivered without contacts.
    if (phase != Phase::Exit) {
      record.contactCount = p.pointCount;
      for (int k = 0; k < p.pointCount; ++k) {
        ContactPoint2D cp = points_[static_cast<size_t>(p.pointBegin + k)];
        // Each side gets a normal pointing from the other collider to itself: with a below b the
        // stored normal is (0, 1), a receives (0, -1) and b receives (0, 1).
        if (selfIsA) cp.normal = -cp.normal;  // stored from a towards b
        record.contacts[static_cast<size_t>(k)] = cp;
      }
    }
  }

  for (size_t i = 0; i < receivers.size(); ++i) {
    Component* r = receivers[i];
    // Destruction during the notifications is the only way a receiver goes.
    if (destroyedMeanwhile(r) || destroyedMeanwhile(&other)) continue;
    if (p.trigger) {
      switch (phase) {
        case Phase::Enter: guardedCall(*r, "OnTriggerEnter2D", [&] { r->OnTriggerEnter2D(other); }); break;
        case Phase::Stay: guardedCall(*r, "OnTriggerStay2D", [&] { r->OnTriggerStay2D(other); }); break;
        case Phase::Exit: guardedCall(*r, "OnTriggerExit2D", [&] { r->OnTriggerExit2D(other); }); break;
      }
    } else {
      // One record for the side, as the receivers of one object share it.
      switch (phase) {
        case Phase::Enter: guardedCall(*r, "OnCollisionEnter2D", [&] { r->OnCollisionEnter2D(record); }); break;
        case Phase::Stay: guardedCall(*r, "OnCollisionStay2D", [&] { r->OnCollisionStay2D(record); }); break;
        case Phase::Exit: guardedCall(*r, "OnCollisionExit2D", [&] { r->OnCollisionExit2D(record); }); break;
      }
    }
  }
}

// --- Queries --------------------------------------------------------------------

bool PhysicsSystem::overlapPoint(const Collider2D& c, Vec2 worldPoint) {
  if (c.system_ != this) return false;
  syncTransforms();
  b2Vec2 p = toB2(worldPoint);
  for (b2Fixture* f : c.fixtures_)
    if (f->GetBody()->IsEnabled() && f->TestPoint(p)) return true;
  return false;
}

bool PhysicsSystem::overlapsAny(const Collider2D& c) {
  if (c.system_ != this) return false;
  syncTransforms();
  FixtureCollector near;
  for (b2Fixture* f : c.fixtures_) {
    b2Body* body = f->GetBody();
    // The fixtures of a disabled body are not in the tree, so GetAABB has no box to return.
    if (!body->IsEnabled()) continue;
    near.found.clear();
    world_->QueryAABB(&near, f->GetAABB(0));
    for (b2Fixture* g : near.found) {
      Collider2D* other = colliderOf(g);
      // Colliders on the same body or the same object do not count as overlaps.
      if (g->GetBody() == body || !other || &other->gameObject() == &c.gameObject()) continue;
      // The query above compares boxes alone; this tests the actual shapes.
      if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), g->GetBody()->GetTransform()))
        return true;
    }
  }
  return false;
}

void PhysicsSystem::collidersAtPoint(Vec2 worldPoint, std::vector<Collider2D*>& out) {
  out.clear();
  syncTransforms();
  b2Vec2 p = toB2(worldPoint);
  FixtureCollector near;
  world_->QueryAABB(&near, pointBox(p));
  for (b2Fixture* f : near.found) {
    Collider2D* c = colliderOf(f);
    if (!c || !f->TestPoint(p)) continue;
    // A collider made of several pieces can contain the point in more than one, for instance on a
    // shared edge, but is listed once.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  sortTopmostFirst(out);
}

Collider2D* PhysicsSystem::topmostColliderAt(Vec2 worldPoint) {
  std::vector<Collider2D*> found;
  collidersAtPoint(worldPoint, found);
  return found.empty() ? nullptr : found.front();
}

// Orders by smaller z first, then by place in the hierarchy with the later one first, then by
// component index and serial. The keys are built once beforehand, as finding a path means walking
// up the parents.
void PhysicsSystem::sortTopmostFirst(std::vector<Collider2D*>& v) {
  if (v.size() < 2) return;
  struct Key {
    Collider2D* c;
    float z;
    std::vector<int> path;  // scene, root, child, ... indices
    int component;
  };
  std::vector<Key> keys;
  keys.reserve(v.size());
  for (Collider2D* c : v) {
    Key k{c, c->transform().position().z, {}, 0};
    GameObject& g = c->gameObject();
    // Collected from the object up to its root, then the scene, and reversed so that the
    // comparison starts with the scene. A child's path {0, 2, 1} is greater than its parent's {0,
    // 2}, so the child comes first.
    for (GameObject* o = &g; o; o = o->parent()) k.path.push_back(o->siblingIndex());
    int sceneIndex = 0;
    const auto& scenes = c->context().scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].get() == g.scene()) sceneIndex = static_cast<int>(i);
    k.path.push_back(sceneIndex);
    std::reverse(k.path.begin(), k.path.end());
    const auto& comps = g.components();
    for (size_t i = 0; i < comps.size(); ++i)
      if (comps[i].get() == c) k.component = static_cast<int>(i);
    keys.push_back(std::move(k));
  }
  std::sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
    if (x.z != y.z) return x.z < y.z;
    if (x.path != y.path) return x.path > y.path;  // drawn later first
    if (x.component != y.component) return x.component < y.component;
    return x.c->serial_ < y.c->serial_;
  });
  for (size_t i = 0; i < v.size(); ++i) v[i] = keys[i].c;
}

// Writes at most capacity hits, nearest first and one per collider, and returns how many it wrote.
// Colliders that contain the origin come first at distance 0; with a zero direction or no positive
// distance they are the only hits.
int PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D* hits, int capacity) {
  if (!hits || capacity <= 0 || !isFinite(origin) || !isFinite(direction) || std::isnan(distance)) return 0;
  std::vector<Collider2D*> inside;
  collidersAtPoint(origin, inside);  // syncs too
  float len = direction.length();
  Vec2 dir = len > 0 ? direction / len : Vec2{};

  std::vector<RaycastHit2D> found;
  // There is no entry point on the outline here, so the normal just points back against the ray.
  for (Collider2D* c : inside) found.push_back({c, origin, -dir, 0.0f, 0.0f});

  float reach = std::min(distance, kMaxRayUnits);
  if (len > 0 && reach > 0) {
    RayCollector ray;
    // The conditions above keep a ray of zero length away from Box2D, which asserts on it.
    world_->RayCast(&ray, toB2(origin), toB2(origin + dir * reach));
    std::vector<RaycastHit2D> along;
    for (const auto& h : ray.hits) {
      Collider2D* c = colliderOf(h.fixture);
      // Another piece of a collider that contains the origin may lie further along the ray; it is
      // already in the result.
      if (!c || std::find(inside.begin(), inside.end(), c) != inside.end()) continue;
      // The fraction is relative to the capped reach: a reach of 50 and a fraction of 0.3 give a
      // distance of 15.
      RaycastHit2D hit{c, fromB2(h.point), {h.normal.x, h.normal.y}, h.fraction * reach, h.fraction};
      // Several pieces of one collider may be hit, and the nearest is kept.
      auto same = std::find_if(along.begin(), along.end(), [&](const RaycastHit2D& o) { return o.collider == c; });
      if (same == along.end())
        along.push_back(hit);
      else if (hit.distance < same->distance)
        *same = hit;
    }
    std::sort(along.begin(), along.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
      if (x.distance != y.distance) return x.distance < y.distance;
      // Equal distances are settled by serial, so the result does not depend on the order in which
      // Box2D reported the hits.
      return x.collider->serial_ < y.collider->serial_;
    });
    found.insert(found.end(), along.begin(), along.end());
  }
  int n = std::min(capacity, static_cast<int>(found.size()));
  for (int i = 0; i < n; ++i) hits[i] = found[static_cast<size_t>(i)];
  return n;
}

}  // namespace engine
