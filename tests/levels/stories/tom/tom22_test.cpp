// Tom22 through its scene: Tom and the lion walk over three bridges; a
// shake while only the lion is on one breaks them and the lion falls. Any
// other shake, or a walk that ends unshaken, fails and the walk restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Tom = Level + "/Tom", Lion = Level + "/Lion";

class Tom22Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom22");
    for (int i = 0; i < 3; ++i) bridgeStart[i] = anchored(bridge(i));
  }
  static std::string bridge(int i) { return Level + "/Bridge" + std::to_string(i + 1); }
  float x(const std::string& path) { return anchored(path).x; }
  // The lion's feet on the first bridge (x -150 to 10), Tom's still on the cliff.
  bool onlyTheLionOn() { return x(Lion) < -20 && x(Lion) > -140 && x(Tom) > 20; }
  void shakeWhen(const std::function<bool()>& ready) {
    ASSERT_TRUE(runUntil(ready, 6));
    shaken = now();
    game.input().shake(0.1f);
  }
  float turned(const std::string& path) { return object(path).transform().localEulerAngles().z; }
  // The walk from the start: both back where they began, upright, walking.
  void expectWalkingAgain() {
    EXPECT_NEAR(x(Tom), 460, 25);
    EXPECT_NEAR(x(Lion), 150, 25);
    EXPECT_NEAR(anchored(Lion).y, -90, 0.01f);
    EXPECT_NEAR(anchored(Tom).y, -100, 0.01f);
    for (const std::string& p : {Tom, Lion}) EXPECT_NEAR(std::fmod(turned(p) + 360, 360), 0, 0.01f) << p;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(anchored(bridge(i)).y, bridgeStart[i].y, 0.01f);
      EXPECT_NEAR(std::fmod(turned(bridge(i)) + 360, 360), 0, 0.01f);
    }
    const float before = x(Tom);
    game.advance(0.2f);
    EXPECT_LT(x(Tom), before);
  }
  engine::Vec2 bridgeStart[3];
  double shaken = 0;  // when the last shakeWhen began
};

TEST_F(Tom22Test, AShakeWithOnlyTheLionOnABridgeDropsItAndWinsOnce) {
  shakeWhen([&] { return onlyTheLionOn(); });
  const engine::Vec2 tom = anchored(Tom), lion = anchored(Lion);
  game.advance(0.5f);
  EXPECT_EQ(anchored(Tom), tom);
  EXPECT_LT(anchored(Lion).y, lion.y - 100);
  EXPECT_NEAR(anchored(Lion).x, lion.x, 0.01f);
  for (int i = 0; i < 3; ++i) EXPECT_LT(anchored(bridge(i)).y, bridgeStart[i].y - 100);
  // The verdict two seconds after the shake, the win a second later.
  game.input().shake(0.1f);
  expectWinEffectAfter(2.2f);
  EXPECT_TRUE(wrong().empty());
  game.input().shake(0.1f);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

struct ShakeCase {
  const char* name;
  bool (*when)(float tomX, float lionX);
  bool tomFalls, lionFalls;
};

class Tom22Fails : public Tom22Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Tom22Fails, AnyOtherShakeShowsTheWrongEffectAndTheWalkStartsAgain) {
  const ShakeCase& c = GetParam();
  shakeWhen([&] { return c.when(x(Tom), x(Lion)); });
  const engine::Vec2 tom = anchored(Tom), lion = anchored(Lion);
  game.advance(0.5f);
  EXPECT_EQ(anchored(Tom).y < tom.y - 100, c.tomFalls);
  EXPECT_EQ(anchored(Lion).y < lion.y - 100, c.lionFalls);
  EXPECT_NEAR(x(Tom), tom.x, 0.01f) << "Tom walks on";
  EXPECT_NEAR(x(Lion), lion.x, 0.01f) << "the lion walks on";
  // Further shakes change nothing before the walk starts again.
  game.input().shake(0.1f);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
  EXPECT_NEAR(now() - shaken, 2, 0.05);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 10));
  game.frames(1);
  expectWalkingAgain();
  EXPECT_EQ(passes(), 0);
  shakeWhen([&] { return onlyTheLionOn(); });
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tom22, Tom22Fails,
    ::testing::Values(ShakeCase{"BeforeEitherReachesABridge", [](float, float lion) { return lion > 60; }, false, false},
                      ShakeCase{"TomOnABridgeToo", [](float tom, float) { return tom < -20; }, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom22Test, AWalkThatEndsUnshakenFailsAndAShakeThenDoesNothing) {
  game.advance(4.9f);
  EXPECT_TRUE(wrong().empty());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 0.3));
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  // The lion stands on the last bridge, Tom on none, but the walk is over.
  const engine::Vec2 lion = anchored(Lion);
  game.input().shake(0.1f);
  game.advance(0.5f);
  EXPECT_EQ(anchored(Lion), lion);
  ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 10));
  game.frames(1);
  expectWalkingAgain();
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

}  // namespace
