/*
 * Moves a ball into and out of a zone and checks which contact events the zone's TriggerEmitter
 * passes on. The fixture counts each event under a name such as "trigger enter" and notes when the
 * collider handed over is not the ball's. The tests set the zone to trigger or solid, switch the
 * emitter on or off, and step frames so that physics can find the contact. The last one covers
 * Reset(), which supplies a missing collider and body.
 */
#include "core/components/trigger_emitter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/components/interaction_test_support.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace core_test {
namespace {

// A kinematic zone with the emitter and a free ball that is put inside it,
// left there a few frames and taken out again.
class TriggerEmitterTest : public ComponentTest {
 public:
  engine::GameObject& zone = thing("Zone", {0, 0, 0});
  engine::GameObject& ball = thing("Ball", {1000, 0, 0});
  engine::BoxCollider2D& zoneBox = zone.addComponent<engine::BoxCollider2D>();
  engine::BoxCollider2D& ballBox = ball.addComponent<engine::BoxCollider2D>();
  TriggerEmitter& emitter = zone.addComponent<TriggerEmitter>();
  std::map<std::string, int> counts;
  // Counts the events whose argument was something other than the ball's collider, so 0 is the
  // right result.
  int wrongArgument = 0;

  TriggerEmitterTest() {
    // The zone reaches 50 units from its centre and the ball 25, so a ball at 60 covers 35 to 85
    // and overlaps the zone, while one at 1000 is well clear.
    zoneBox.setSize({100, 100});
    ballBox.setSize({50, 50});
    zone.addComponent<engine::Rigidbody2D>().setKinematic(true);
    // Without gravity the ball does not fall out of the zone while frames pass.
    ball.addComponent<engine::Rigidbody2D>().setGravityScale(0);
    // Makes a listener for one kind of event. The inner lambda copies `kind` and `this`, because
    // it is called long after the constructor has returned.
    auto onCollider = [this](const char* kind) {
      return [this, kind](engine::Collider2D& other) {
        ++counts[kind];
        wrongArgument += &other != &ballBox;
      };
    };
    auto onCollision = [this](const char* kind) {
      return [this, kind](engine::Collision2D& c) {
        ++counts[kind];
        wrongArgument += c.collider != &ballBox;
      };
    };
    emitter.OnTriggerEnter2d.addListener(onCollider("trigger enter"));
    emitter.OnTriggerStay2d.addListener(onCollider("trigger stay"));
    emitter.OnTriggerExit2d.addListener(onCollider("trigger exit"));
    emitter.OnCollisionEnter2d.addListener(onCollision("collision enter"));
    emitter.OnCollisionStay2d.addListener(onCollision("collision stay"));
    emitter.OnCollisionExit2d.addListener(onCollision("collision exit"));
  }
  void putBall(float x) { ball.transform().setPosition({x, 0, 0}); }
};

struct ContactCase {
  const char* name;
  bool trigger;
  bool enabled;
};
class ContactCases : public TriggerEmitterTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactCases, RelaysEachKindOnlyWhileSwitchedOn) {
  const ContactCase& c = GetParam();
  zoneBox.setTrigger(c.trigger);
  emitter.setEnabled(c.enabled);
  frame(3);
  putBall(60);  // overlapping the zone's edge
  frame(10);
  putBall(1000);
  frame(3);
  const char* kind = c.trigger ? "trigger" : "collision";
  const char* other = c.trigger ? "collision" : "trigger";
  // A kind that was not raised has no entry yet; the lookup adds one with 0, so it can be compared
  // like the others.
  auto n = [&](const char* k, const char* phase) { return counts[std::string(k) + " " + phase]; };
  if (c.enabled) {
    EXPECT_EQ(n(kind, "enter"), 1);
    // Stay repeats while the contact lasts, so its exact count is left open.
    EXPECT_GE(n(kind, "stay"), 1);
    EXPECT_EQ(n(kind, "exit"), 1);
  } else {
    EXPECT_EQ(n(kind, "enter") + n(kind, "stay") + n(kind, "exit"), 0);
  }
  EXPECT_EQ(n(other, "enter") + n(other, "stay") + n(other, "exit"), 0);
  EXPECT_EQ(wrongArgument, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ContactCases,
                         ::testing::Values(ContactCase{"TriggerOn", true, true}, ContactCase{"TriggerOff", true, false},
                                           ContactCase{"CollisionOn", false, true},
                                           ContactCase{"CollisionOff", false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TriggerEmitterTest, SwitchedOnWhileInsideOnlyStayAndExitFollow) {
  zoneBox.setTrigger(true);
  emitter.setEnabled(false);
  frame();
  putBall(0);
  frame(5);
  // The enter came while the emitter was off, and switching on does not deliver it late.
  emitter.setEnabled(true);
  frame(5);
  putBall(1000);
  frame(3);
  EXPECT_EQ(counts["trigger enter"], 0);
  EXPECT_GE(counts["trigger stay"], 1);
  EXPECT_EQ(counts["trigger exit"], 1);
}

TEST_F(TriggerEmitterTest, ListenersRunInTheOrderAddedWithTheSameCollider) {
  zoneBox.setTrigger(true);
  // The pointers have the base type, which is why the expected ones below are cast from the ball's
  // box.
  std::vector<std::pair<int, engine::Collider2D*>> calls;
  emitter.OnTriggerEnter2d.addListener([&](engine::Collider2D& o) { calls.emplace_back(1, &o); });
  emitter.OnTriggerEnter2d.addListener([&](engine::Collider2D& o) { calls.emplace_back(2, &o); });
  frame();
  putBall(0);
  frame(3);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(1, static_cast<engine::Collider2D*>(&ballBox)));
  EXPECT_EQ(calls[1], std::make_pair(2, static_cast<engine::Collider2D*>(&ballBox)));
}

TEST_F(TriggerEmitterTest, ResetGivesTheObjectATriggerBoxAndAKinematicBody) {
  engine::GameObject& bare = thing("Bare", {0, 0, 0});
  bare.addComponent<TriggerEmitter>().Reset();
  auto* box = bare.getComponent<engine::BoxCollider2D>();
  auto* body = bare.getComponent<engine::Rigidbody2D>();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), (engine::Vec2{25, 25}));
  EXPECT_TRUE(body->isKinematic());
  emitter.Reset();  // the zone keeps what it has
  // The fixture left this box solid, and Reset() must not make a trigger of a collider that was
  // there before.
  EXPECT_FALSE(zoneBox.isTrigger());
  EXPECT_EQ(zone.getComponents<engine::BoxCollider2D>().size(), 1u);
}

}  // namespace
}  // namespace core_test
