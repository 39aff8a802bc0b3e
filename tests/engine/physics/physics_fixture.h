/*
 * Sets up what a physics test needs: a context, its physics system and a journal of contact
 * notifications. A test creates objects, gives them colliders, bodies and recorders through the
 * helpers, steps frames, then searches the journal. As the recorders share that one journal, its
 * order is the order of notifications across objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine::test {

// Writes every physics notification its object receives as
// "<kind> <receiver> <other>" into a shared journal.
class ContactRecorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<Collision2D> collisions;

  void OnTriggerEnter2D(Collider2D& o) override { note("TriggerEnter", o); }
  void OnTriggerStay2D(Collider2D& o) override { note("TriggerStay", o); }
  void OnTriggerExit2D(Collider2D& o) override { note("TriggerExit", o); }
  // Enter and exit also keep a copy of the collision, so a test can inspect it after the callback
  // has returned.
  void OnCollisionEnter2D(Collision2D& c) override { collisions.push_back(c); note("CollisionEnter", *c.collider); }
  void OnCollisionStay2D(Collision2D& c) override { note("CollisionStay", *c.collider); }
  void OnCollisionExit2D(Collision2D& c) override { collisions.push_back(c); note("CollisionExit", *c.collider); }

 private:
  void note(const char* kind, Collider2D& other) {
    if (journal) journal->push_back(std::string(kind) + " " + name() + " " + other.name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Context ctx;
  // Bound from ctx, which must therefore be declared first.
  PhysicsSystem& physics = PhysicsSystem::of(ctx);
  std::vector<std::string> journal;

  // One frame with exactly one fixed step.
  void frame() { ctx.step(ctx.time().fixedDeltaTime); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  GameObject& object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& g = ctx.createObject(name, parent);
    g.transform().setPosition({at.x, at.y, 0});
    return g;
  }
  BoxCollider2D& box(GameObject& g, Vec2 size, bool trigger = false) {
    auto& b = g.addComponent<BoxCollider2D>();
    b.setSize(size);
    b.setTrigger(trigger);
    return b;
  }
  Rigidbody2D& body(GameObject& g, BodyType2D type) {
    auto& rb = g.addComponent<Rigidbody2D>();
    rb.setBodyType(type);
    return rb;
  }
  ContactRecorder& record(GameObject& g) {
    auto& r = g.addComponent<ContactRecorder>();
    r.journal = &journal;
    return r;
  }

  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : journal) n += l == line;
    return n;
  }
  // rfind from position 0 can match only at the start. "TriggerStay A" also counts a receiver
  // called "Ab"; end the prefix with a space to pin the name.
  int countPrefix(const std::string& prefix) const {
    int n = 0;
    for (auto& l : journal) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  // Gives the first match, or -1 when absent, so a test of order must also check that the earlier
  // line exists.
  int indexOf(const std::string& line) const {
    for (size_t i = 0; i < journal.size(); ++i)
      if (journal[i] == line) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace engine::test
