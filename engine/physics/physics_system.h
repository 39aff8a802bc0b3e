#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/context/system.h"
#include "engine/math/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody_2d.h"

class b2World;
class b2Body;
class b2Contact;

namespace engine {

class Context;

// Runs the 2D simulation in the fixed step and tells components about
// contacts afterwards. One per context, made by the first collider or body
// (or by of()); get it with PhysicsSystem::of(ctx).
//
// Each fixed step: bodies and colliders follow their transforms (a moved
// transform is a jump), the world steps, dynamic and moving kinematic bodies
// write their pose back, then the contact notifications go out.
//
// Which pairs meet: a trigger pair (either collider a trigger) when at least
// one of the two has a simulated rigid body, of any type; a collision pair
// (neither a trigger) when at least one body is dynamic. Two bodies that are
// not dynamic never collide. Colliders on one body never meet each other.
// Enter comes in the first step a pair touches, stay in every later step,
// exit in the first step it does not (or at once when a collider leaves
// play). Box2D keeps polygons about one unit apart (its skin), so "touching"
// includes a gap of up to two canvas units.
//
// Order: every ordering of contacts and ray hits falls back on the order in
// which colliders were switched on, so the same layout gives the same
// notifications in the same order every run.
class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The context's physics, made on first use.
  static PhysicsSystem& of(Context& ctx);
  // The current context's, for the game's static calls.
  static PhysicsSystem& current();

  // The current gravity, m/s^2. A scene load resets it to that scene's own
  // (PhysicsSceneData), so a level that tilts it leaves the next scenes alone.
  Vec2 gravity() const { return gravity_; }
  void setGravity(Vec2 metresPerSecondSquared);
  static void setSceneGravity(Scene& s, Vec2 metresPerSecondSquared);

  int velocityIterations = 8;
  int positionIterations = 3;

  // --- Queries (canvas units). They see transforms as they are now. -------

  // Every collider in play under a world point, topmost first: nearest the
  // camera (lower z) first; at equal z the one drawn later (later scene, then
  // later in the depth-first sibling order) first; on one object in component
  // order. This is the order the pointer layer hands colliders their pointer
  // callbacks in.
  void collidersAtPoint(Vec2 worldPoint, std::vector<Collider2D*>& out);
  Collider2D* topmostColliderAt(Vec2 worldPoint);

  // Hits along a ray, nearest first, at most `capacity` of them; returns how
  // many were written. Colliders containing the origin come first, at
  // distance 0, in the point order above; further hits at equal distances in
  // switch-on order. A zero direction asks for the colliders containing the
  // origin; the length is capped at a million units. One hit per collider.
  int raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D* hits, int capacity);
  bool overlapsAny(const Collider2D& c);
  bool overlapPoint(const Collider2D& c, Vec2 worldPoint);

  // The pairs touching after the last step (triggers and collisions).
  int contactCount() const { return static_cast<int>(pairs_.size()); }

  // Brings Box2D up to date with the transforms; the fixed step and the
  // queries call it.
  void syncTransforms();

  // System hooks
  void fixedStep(float dt) override;
  void componentDestroyed(Component& c) override;
  void sceneLoaded(Scene& s) override;

  // Called by the components.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void bodySimulationChanged(Rigidbody2D& rb);

  // Box2D itself, for world settings (sleeping, continuous physics) and
  // measurements; bodies and fixtures belong to the layer.
  b2World& world() { return *world_; }

 private:
  struct Pair {
    Collider2D* a = nullptr;  // lower serial
    Collider2D* b = nullptr;
    std::uint64_t sa = 0, sb = 0;
    bool trigger = false;
    int pointBegin = 0;  // into the contact points of the step that found it
    int pointCount = 0;  // normals from a towards b
    int rawBegin = 0, rawEnd = 0;  // its Box2D contacts, while the step is collected
    Vec2 relativeVelocity;  // b minus a, as they met (before the step)
    bool operator<(const Pair& o) const;
    bool sameAs(const Pair& o) const { return sa == o.sa && sb == o.sb && trigger == o.trigger; }
  };
  enum class Phase { Enter, Stay, Exit };
  struct RawContact {
    Pair pair;
    b2Contact* contact;  // none for the pairs the layer found itself
    bool swapped;        // fixture A belongs to pair.b
    std::uint32_t order;  // Box2D's order, kept among the pieces of one pair
  };

  void attach(Collider2D& c);
  void detachFixtures(Collider2D& c);
  void syncCollider(Collider2D& c);
  void syncBody(Rigidbody2D& rb);
  void createBody(Rigidbody2D& rb);
  void destroyBody(Rigidbody2D& rb);
  void applyPending(Rigidbody2D& rb);
  void writeBack();
  void collectPairs(std::vector<Pair>& out);
  void fillContacts(Pair& p, const Pair* before, std::vector<ContactPoint2D>& points);
  void dropPairsOf(Collider2D& c, bool notify);
  void notify(const Pair& p, Phase phase);
  void deliver(Collider2D& self, Collider2D& other, const Pair& p, Phase phase, bool selfIsA);
  bool destroyedMeanwhile(const void* p) const;
  void sortTopmostFirst(std::vector<Collider2D*>& v);

  std::unique_ptr<b2World> world_;
  Vec2 gravity_ = kDefaultGravity;
  std::uint64_t nextSerial_ = 1;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> pairs_;  // sorted
  std::vector<ContactPoint2D> points_;
  std::vector<RawContact> raws_;
  std::vector<Pair> scratchPairs_;
  std::vector<ContactPoint2D> scratchPoints_;
  std::vector<ShapePiece> scratchPieces_;
  std::vector<ShapePiece> scratchBody_;
  struct Event {
    Pair pair;
    Phase phase;
  };
  std::vector<Event> events_;
  int dispatchDepth_ = 0;
  size_t pairsEnded_ = 0;  // pairs ended early since this step's notifications began
  struct DispatchFrame {
    std::vector<Component*> receivers;
    Collision2D record;
  };
  std::deque<DispatchFrame> dispatchFrames_;  // one per nested dispatch; grows without moving
  std::vector<const void*> destroyedDuringDispatch_;
};

}  // namespace engine
