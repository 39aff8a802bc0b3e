/*
 * Checks the mapping, angle, vector and colour helpers against fixed inputs and results, then the
 * helpers for timers, activation and one-time listeners. No fixture is used: a test that needs
 * objects builds its own engine::Context and steps it by hand. The mapping functions share one
 * signature of five floats, so a single parameterised test calls them through a function pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"

namespace {

using engine::Vec2;

// The args go to fn in the order value, base minimum, base maximum, target minimum, target
// maximum. For example, 15 in the base 0 to 10 with the target 0 to 1 is 1.5 unclamped.
struct MapCase {
  const char* name;
  float (*fn)(float, float, float, float, float);
  float args[5];
  float expected;
};

class MapRows : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapRows, GiveTheirValue) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(c.fn(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4]), c.expected);
}

// The inverse forms run the target backwards: 2.5 of 0 to 10 is a quarter, which gives 1 - 0.25 =
// 0.75. With reversed targets 10 and 0, the value 5 maps to 5, which is below targetMin, so the
// result is 10; -5 maps to 15, which is not below it, so the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MapRows,
    ::testing::Values(MapCase{"MapUnclamped", ExtensionMethods::Map, {15, 0, 10, 0, 1}, 1.5f},
                      MapCase{"MapClampedAbove", ExtensionMethods::MapClamped, {15, 0, 10, 0, 1}, 1.0f},
                      MapCase{"MapClampedBelow", ExtensionMethods::MapClamped, {-5, 0, 10, 0, 1}, 0.0f},
                      MapCase{"MapInverse", ExtensionMethods::MapInverse, {2.5f, 0, 10, 0, 1}, 0.75f},
                      MapCase{"MapClampedInverse", ExtensionMethods::MapClampedInverse, {-10, 0, 10, 0, 1}, 1.0f},
                      // targetMin above targetMax: below targetMin gives targetMin, otherwise targetMax
                      MapCase{"ReversedTargetsMapsBelowMin", ExtensionMethods::MapClamped, {5, 0, 10, 10, 0}, 10.0f},
                      MapCase{"ReversedTargetsMapsAboveMin", ExtensionMethods::MapClamped, {-5, 0, 10, 10, 0}, 0.0f},
                      MapCase{"MapValueLikeMap", Mathf2::MapValue, {15, 0, 10, 0, 1}, 1.5f},
                      // equal base bounds: targetMin, never a division by zero
                      MapCase{"EqualBoundsMap", ExtensionMethods::Map, {3, 2, 2, 7, 9}, 7.0f},
                      MapCase{"EqualBoundsClamped", ExtensionMethods::MapClamped, {3, 2, 2, 7, 9}, 7.0f},
                      MapCase{"EqualBoundsInverse", ExtensionMethods::MapInverse, {3, 2, 2, 7, 9}, 7.0f},
                      MapCase{"EqualBoundsClampedInverse", ExtensionMethods::MapClampedInverse, {3, 2, 2, 7, 9}, 7.0f},
                      MapCase{"EqualBoundsMapValue", Mathf2::MapValue, {3, 2, 2, 7, 9}, 7.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// The two wraps treat their ends differently. ClampAngle0360 keeps 360 for positive whole turns
// (720 gives 360) but gives 0 for -360, while ClampAngle_180 keeps both -180 and 180, and turns
// 190 into 190 - 360 = -170.
struct AngleCase {
  float in;
  float to0360;
  float to180;
};

TEST(ExtensionMethods, AngleClamps) {
  const std::vector<AngleCase> rows = {
      {-30, 330, -30}, {720, 360, 0}, {190, 190, -170}, {-180, 180, -180}, {180, 180, 180},
      {360, 360, 0},   {0, 0, 0},     {-360, 0, 0},     {540, 180, 180},   {1e9f, std::fmod(1e9f, 360.0f), 0},
  };
  for (const auto& r : rows) {
    EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle0360(r.in), r.to0360) << r.in;
    // The row for 1e9 is left out of this comparison, so its last value is never checked.
    if (std::fabs(r.in) < 1e5f) {
      EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle_180(r.in), r.to180) << r.in;
    }
  }
  // Neighbouring floats near 1e30 lie much further apart than 360, so no exact angle can be
  // expected, only one inside the range. Subtracting 360 in a loop would never change such a
  // value.
  float huge = ExtensionMethods::ClampAngle_180(1e30f);
  EXPECT_GE(huge, -180.0f);
  EXPECT_LE(huge, 180.0f);
}

TEST(ExtensionMethods, NonFiniteAnglesComeBackUnchangedAndLogged) {
  engine::LogCapture capture;
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ExtensionMethods::ClampAngle0360(inf), inf);
  EXPECT_EQ(ExtensionMethods::ClampAngle_180(-inf), -inf);
  // NaN is unequal to itself, so EXPECT_EQ could not check this result.
  EXPECT_TRUE(std::isnan(ExtensionMethods::ClampAngle0360(std::nanf(""))));
  EXPECT_EQ(capture.count("cannot be wrapped"), 3);
}

TEST(ExtensionMethods, VectorsAndColours) {
  // Angles are in degrees and turn counter-clockwise: (1, 0) by 90 becomes (0, 1). The tolerance
  // allows for the rounding of sine and cosine.
  Vec2 r = ExtensionMethods::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6f);
  EXPECT_NEAR(r.y, 1, 1e-6f);
  Vec2 d = ExtensionMethods::DegreeToVector2(180);
  EXPECT_NEAR(d.x, -1, 1e-6f);
  EXPECT_NEAR(d.y, 0, 1e-6f);
  // An empty argument keeps the component, while an explicit 0 is written: alpha goes from 0.4 to
  // 0, and red stays 0.1.
  EXPECT_EQ(ExtensionMethods::Set(engine::Color{0.1f, 0.2f, 0.3f, 0.4f}, {}, 1.0f, {}, 0.0f),
            (engine::Color{0.1f, 1.0f, 0.3f, 0.0f}));
  EXPECT_EQ(ExtensionMethods::Set(Vec2{1, 2}, {}, 5.0f), (Vec2{1, 5}));
  EXPECT_EQ(ExtensionMethods::Set(engine::Vec3{1, 2, 3}, 0.0f), (engine::Vec3{0, 2, 3}));
  // The depth becomes 0 although the input has z 3 and no argument names it.
  EXPECT_EQ(ExtensionMethods::SetNoDepth(engine::Vec3{1, 2, 3}, {}, 7.0f), (engine::Vec3{1, 7, 0}));
}

struct Owner : engine::Component {};

TEST(ExtensionMethods, WaitAndDoZeroRunsNextFrameAndDiesWithItsOwner) {
  engine::Context ctx;
  engine::GameObject& g = ctx.createObject("O");
  Owner& o = g.addComponent<Owner>();
  int runs = 0;
  // Even a zero delay does not run the callback inside the call; it waits for the next step.
  ExtensionMethods::WaitAndDo(&o, 0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  ctx.step(1.0f / 60);
  EXPECT_EQ(runs, 1);

  ExtensionMethods::WaitAndDo(&o, 0, [&] { ++runs; });
  // Only the component is destroyed here, not its object, and that is enough to cancel the timer.
  // The second step would show a callback that merely came late.
  ctx.destroy(o);
  ctx.step(1.0f / 60);
  ctx.step(1.0f / 60);
  EXPECT_EQ(runs, 1);
}

TEST(ExtensionMethods, ReplaceWithSelfLeavesItActive) {
  engine::Context ctx;
  engine::GameObject& a = ctx.createObject("A");
  engine::GameObject& b = ctx.createObject("B");
  b.setActive(false);
  ExtensionMethods::ReplaceWith(a, b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // With one object on both sides it must end active. Switching it off after switching it on would
  // hide it.
  ExtensionMethods::ReplaceWith(b, b);
  EXPECT_TRUE(b.activeSelf());
}

TEST(ExtensionMethods, AddListenerOnceRunsOnceAndItsRemoverStays) {
  engine::Event<> ev;
  int runs = 0;
  // The key names the listener, which lets a later one be registered as its equal.
  engine::ListenerKey key = ExtensionMethods::AddListenerOnce(ev, [&] { ++runs; });
  ev.invoke();
  ev.invoke();
  ev.invoke();
  EXPECT_EQ(runs, 1);

  // An equal listener added later runs at one firing at most: the remover
  // is still registered behind it... and runs after it.
  ev.addListener(key, [&] { runs += 10; });
  // The first firing takes runs from 1 to 11, then the remover drops the listener with this key,
  // so the second firing adds nothing.
  ev.invoke();
  ev.invoke();
  EXPECT_EQ(runs, 11);
}

TEST(ExtensionMethods, AddListenerOnceWithAnArgument) {
  engine::Event<int> ev;
  std::vector<int> seen;
  ExtensionMethods::AddListenerOnce(ev, [&](int v) { seen.push_back(v); });
  ev.invoke(1);
  ev.invoke(2);
  EXPECT_EQ(seen, std::vector<int>{1});
}

}  // namespace
