#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, GravityIsResetToTheLoadedScenesOwn) {
  EXPECT_EQ(physics.gravity(), kDefaultGravity);
  physics.setGravity({5, 0});  // a level tilts it
  Scene& tilted = ctx.createScene("Tilted");
  PhysicsSystem::setSceneGravity(tilted, {0, -3});
  ctx.notifySceneLoaded(tilted);
  EXPECT_EQ(physics.gravity(), (Vec2{0, -3}));

  physics.setGravity({-9, 0});
  Scene& plain = ctx.createScene("Plain");
  ctx.notifySceneLoaded(plain);
  EXPECT_EQ(physics.gravity(), kDefaultGravity);

  // And bodies fall along the gravity of the moment.
  ctx.setActiveScene(plain);
  GameObject& ball = object("Ball", {0, 0});
  ball.addComponent<CircleCollider2D>().setRadius(10);
  body(ball, BodyType2D::Dynamic);
  frames(10);
  Vec3 p = ball.transform().position();
  EXPECT_LT(p.y, -10);
  EXPECT_NEAR(p.x, 0, 1e-3f);
  physics.setGravity({9.81f, 0});
  frames(10);
  EXPECT_GT(ball.transform().position().x, 10);
}

TEST_F(Bodies, DynamicBodyFallsByTheScaleAndWritesItsPoseBack) {
  GameObject& g = object("Box", {0, 0});
  box(g, {100, 100});
  auto& rb = body(g, BodyType2D::Dynamic);
  rb.setAngularVelocity(90);
  frames(50);  // 1 s of free fall: about 0.5 * 9.81 m, 490 units (500 by Box2D's stepping)
  EXPECT_NEAR(g.transform().position().y, -500.3f, 1.0f);
  EXPECT_NEAR(rb.velocity().y, -981.0f, 20.0f);
  EXPECT_NEAR(g.transform().eulerAngles().z, 90.0f * (1 - 0.05f * 0.5f), 3.0f);  // a little angular drag
  EXPECT_NEAR(rb.mass(), 1.0f, 1e-4f);  // 1 m^2 at density 1

  rb.setGravityScale(0);
  rb.setVelocity({100, 0});
  g.transform().setPosition({1000, 1000, 7});  // a script moves it: a jump
  frames(50);
  Vec3 p = g.transform().position();
  EXPECT_NEAR(p.x, 1100, 1.0f);
  EXPECT_NEAR(p.y, 1000, 1.0f);
  EXPECT_EQ(p.z, 7);  // z is the transform's own
}

TEST_F(Bodies, MovePositionIsCarriedOutInTheNextStepAndPushes) {
  GameObject& pusher = object("Pusher", {0, 0});
  box(pusher, {100, 100});
  auto& rb = body(pusher, BodyType2D::Kinematic);
  GameObject& crate = object("Crate", {110, 0});
  box(crate, {100, 100});
  body(crate, BodyType2D::Dynamic).setGravityScale(0);
  record(crate);

  rb.movePosition({40, 0});
  rb.moveRotation(30);
  EXPECT_EQ(pusher.transform().position().x, 0);  // not within the call
  frame();
  EXPECT_NEAR(pusher.transform().position().x, 40, 0.01f);
  EXPECT_NEAR(pusher.transform().eulerAngles().z, 30, 0.01f);
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));  // the travel speed was for one step
  frames(5);
  EXPECT_NEAR(pusher.transform().position().x, 40, 0.01f);
  EXPECT_EQ(count("CollisionEnter Crate Pusher"), 1);
  EXPECT_GT(crate.transform().position().x, 110);
}

TEST_F(Bodies, ForcesAndImpulsesMoveDynamicBodiesOnly) {
  GameObject& g = object("Puck", {0, 0});
  g.addComponent<CircleCollider2D>().setRadius(50);  // pi/4 kg at density 1
  auto& rb = body(g, BodyType2D::Dynamic);
  rb.setGravityScale(0);
  rb.setMass(2);
  rb.addForce({200, 0}, ForceMode2D::Impulse);  // before its body exists: kept
  frame();
  EXPECT_NEAR(rb.mass(), 2, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 100, 0.5f);
  rb.addForce({400, 0});  // one step of 2 kg * 200 units/s^2
  frame();
  EXPECT_NEAR(rb.velocity().x, 100 + 200 * 0.02f, 0.5f);

  GameObject& k = object("Kin", {500, 0});
  auto& krb = body(k, BodyType2D::Kinematic);
  krb.addForce({1000, 0}, ForceMode2D::Impulse);
  frame();
  EXPECT_EQ(krb.velocity(), (Vec2{0, 0}));
}

TEST_F(Bodies, SwitchingTheBodyOffLeavesItsCollidersStandingStill) {
  GameObject& g = object("Item", {0, 0});
  box(g, {50, 50});
  auto& rb = body(g, BodyType2D::Dynamic);
  frames(5);
  float y = g.transform().position().y;
  EXPECT_LT(y, 0);
  rb.setEnabled(false);
  frames(5);
  EXPECT_EQ(g.transform().position().y, y);
  EXPECT_EQ(g.getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  EXPECT_TRUE(g.getComponent<BoxCollider2D>()->overlapPoint({0, y}));
  rb.setEnabled(true);
  frames(5);
  EXPECT_LT(g.transform().position().y, y);  // and falls on, as it was
}

}  // namespace
}  // namespace engine::test
