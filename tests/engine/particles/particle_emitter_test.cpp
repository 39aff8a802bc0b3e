/*
 * Drives a ParticleEmitter through bursts, steady emission, looping, stopping and switching off,
 * and checks the live particles it reports. Most tests take an emitter with no steady rate from
 * makeEmitter, set its public fields and let the fixture's Context run frames of 1/60 s. Others
 * call emit and simulate directly, so that no frame timing enters the result. Expected counts
 * follow from burst times, rates and lifetimes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/context/context.h"
#include "engine/particles/particle_emitter.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleTest : public ::testing::Test {
 protected:
  // The object is held until the rate is zero, so that it comes into play without a steady stream.
  // A test then sees only the particles it asks for.
  ParticleEmitter& makeEmitter() {
    GameObject& g = ctx.createHeldObject("dust");
    g.transform().setIsRect(true);
    auto& e = g.addComponent<ParticleEmitter>();
    e.rateOverTime = 0;
    ctx.release(g);
    return e;
  }
  void advance(double seconds) {
    // Rounding matters because the float frame is slightly longer than 1/60: 0.45 s divides to
    // just under 27, and cutting it off would run 26 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) ctx.step(kFrame);
  }

  Context ctx;
};

TEST_F(ParticleTest, BurstCountFallsAsLifetimesEnd) {
  ParticleEmitter& e = makeEmitter();
  e.looping = false;
  e.duration = 2;
  e.bursts = {{0, 12}};
  e.startLifetime = {0.5f, 1.0f};
  EXPECT_EQ(e.particleCount(), 0);
  ctx.step(kFrame);
  EXPECT_EQ(e.particleCount(), 12);
  // 1 + 27 frames is about 0.47 s, still short of the least lifetime of 0.5 s.
  advance(0.45);
  EXPECT_EQ(e.particleCount(), 12) << "none lives shorter than 0.5 s";
  int last = e.particleCount();
  bool fell = false;
  // These 30 frames lead up to about 0.97 s, across most of the lifetime range, so the count may
  // only fall.
  for (int i = 0; i < 30; ++i) {
    ctx.step(kFrame);
    EXPECT_LE(e.particleCount(), last);
    fell = fell || e.particleCount() < last;
    last = e.particleCount();
  }
  EXPECT_TRUE(fell) << "lifetimes are spread over the range";
  // Six more frames pass 1.0 s, the longest lifetime, while the pass of 2 s is still running. The
  // later 60 frames take it past its end.
  advance(0.1);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_TRUE(e.isEmitting()) << "the pass lasts 2 s";
  advance(1.0);
  EXPECT_FALSE(e.isAlive());
  EXPECT_EQ(e.particleCount(), 0) << "a burst fires once per pass";
}

TEST_F(ParticleTest, LoopingBurstsRepeatEachPass) {
  ParticleEmitter& e = makeEmitter();
  e.duration = 0.5f;
  e.bursts = {{0, 5}, {0.25f, 3}};
  e.startLifetime = {0.1f, 0.1f};
  struct Sample {
    double at;
    int count;
  };
  double now = 0;
  // The times are absolute and advance gets the difference. With a pass of 0.5 s the bursts come
  // at 0, 0.25, 0.5 and 0.75 s, and a life of 0.1 s empties the emitter before the next one.
  for (Sample s : {Sample{0.05, 5}, Sample{0.2, 0}, Sample{0.3, 3}, Sample{0.45, 0}, Sample{0.55, 5},
                   Sample{0.8, 3}}) {
    SCOPED_TRACE(s.at);
    advance(s.at - now);
    now = s.at;
    EXPECT_EQ(e.particleCount(), s.count);
  }
}

TEST_F(ParticleTest, RateEmitsSteadilyUpToTheCap) {
  ParticleEmitter& e = makeEmitter();
  e.rateOverTime = 30;
  e.startLifetime = {10, 10};
  advance(1.0);
  EXPECT_NEAR(e.particleCount(), 30, 1);
  // With lifetimes of 10 s nothing dies here, so two seconds at rate 30 would reach 60 without the
  // cap.
  e.maxParticles = 40;
  advance(1.0);
  EXPECT_EQ(e.particleCount(), 40);
}

TEST_F(ParticleTest, DirectionSpreadSpeedSizeAndColourOverLife) {
  ParticleEmitter& e = makeEmitter();
  // Stopped, the emitter adds nothing of its own, and the 50 particles below come from emit alone.
  e.stop();
  e.direction = 90;
  e.spread = 90;
  e.startSpeed = {100, 200};
  e.startSize = {10, 10};
  e.startLifetime = {1, 1};
  e.sizeStart = 1;
  e.sizeEnd = 0;
  e.colorStart = Color{1, 1, 1, 1};
  e.colorEnd = Color{1, 0, 0, 0};
  e.emit(50);
  e.simulate(0.5f);
  ASSERT_EQ(e.particleCount(), 50);
  for (const Particle& p : e.particles()) {
    // A spread of 90 centred on direction 90 allows 45 to 135 degrees. Halfway through a life of 1
    // s, size 10 has shrunk to 5, and alpha and green have gone from 1 to 0.5.
    float angle = std::atan2(p.velocity.y, p.velocity.x) * kRad2Deg;
    EXPECT_GE(angle, 45 - 1e-3);
    EXPECT_LE(angle, 135 + 1e-3);
    EXPECT_GE(p.velocity.length(), 100 - 1e-2);
    EXPECT_LE(p.velocity.length(), 200 + 1e-2);
    EXPECT_NEAR(p.size, 5, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
    EXPECT_NEAR((e.canvasPosition(p) - p.velocity * 0.5f).length(), 0, 1e-2) << "moved from the emitter";
  }
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  // Each run has its own Context, so the seed is the only difference between runs. Velocities are
  // compared exactly, as equal seeds must draw equal numbers.
  auto run = [](std::uint64_t seed) {
    Context c(ContextDef{seed});
    GameObject& g = c.createObject("fx");
    auto& e = g.addComponent<ParticleEmitter>();
    e.spread = 360;
    e.startSpeed = {0, 100};
    e.emit(5);
    std::vector<float> out;
    for (auto& p : e.particles()) out.push_back(p.velocity.x);
    return out;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleTest, StopLetsParticlesPlayOutAndSwitchingOffHidesThem) {
  ParticleEmitter& e = makeEmitter();
  e.rateOverTime = 60;
  e.startLifetime = {0.5f, 0.5f};
  advance(0.5);
  // Rate 60 with a life of 0.5 s settles near 30 live particles, so one frame after the stop some
  // must have ended while others remain.
  int live = e.particleCount();
  EXPECT_GT(live, 20);
  e.stop();
  ctx.step(kFrame);
  EXPECT_LT(e.particleCount(), live);
  EXPECT_GT(e.particleCount(), 0);
  EXPECT_TRUE(e.isAlive());
  advance(0.5);
  EXPECT_FALSE(e.isAlive());

  e.play();
  advance(0.25);
  EXPECT_GT(e.particleCount(), 0);
  // Switching off drops the live particles at once, without a step, whereas stop lets them live
  // out their time.
  e.setEnabled(false);
  EXPECT_EQ(e.particleCount(), 0);
  advance(0.25);
  EXPECT_EQ(e.particleCount(), 0);
  e.setEnabled(true);  // plays again, as it does on start
  advance(0.25);
  EXPECT_GT(e.particleCount(), 0);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
  ParticleEmitter& e = makeEmitter();
  // Without speed, only the emitter's own move could shift the reported position.
  e.startSpeed = {0, 0};
  e.startLifetime = {5, 5};
  e.transform().setPosition({100, 200, 0});
  e.emit(1);
  e.worldSpace = true;
  e.transform().setPosition({300, 200, 0});
  ctx.step(kFrame);
  EXPECT_EQ(e.canvasPosition(e.particles()[0]), (Vec2{100, 200}));
  // Clearing first makes the new particle index 0. It is emitted at (300, 200) and, not being in
  // world space, follows the emitter to (500, 0).
  e.clear();
  e.worldSpace = false;
  e.emit(1);
  e.transform().setPosition({500, 0, 0});
  EXPECT_EQ(e.canvasPosition(e.particles()[0]), (Vec2{500, 0}));
}

}  // namespace
}  // namespace engine
