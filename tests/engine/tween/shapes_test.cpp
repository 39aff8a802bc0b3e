/*
 * Checks tweens that reach their goal by a detour: paths through points, jumps and shakes. Each is
 * played to moments where the position can be worked out by hand, and then to its end, where it
 * must stand on the last point or back at its start. The shake table runs one test over four
 * properties, and shakeOffsets is also checked directly with a seeded random source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tween/tween_fixture.h"

namespace engine::tween {
namespace {

class Shapes : public TweenTest {
 protected:
  // The tests read and set the anchored position, so the transform is made a rect before any of
  // them runs.
  Shapes() { t.setIsRect(true); }
  Vec2 pos() const { return t.anchoredPosition(); }
};

TEST_F(Shapes, LinearPathWalksAtConstantSpeed) {
  // 0 -> (30, 0) -> (30, 10): 40 units; half-way is 20 along the first leg.
  anchorPosPath(t, {{30, 0, 5}, {30, 10, 5}}, 1, PathType::Linear);
  // The z of 5 in the points does not count towards the length. If it did, x would be about 19.93
  // here.
  play(0.5f);
  EXPECT_NEAR(pos().x, 20, 1e-3);
  EXPECT_NEAR(pos().y, 0, 1e-3);
  play(0.375f);  // 35 along: 5 up the second leg
  EXPECT_NEAR(pos().x, 30, 1e-3);
  EXPECT_NEAR(pos().y, 5, 1e-3);
}

TEST_F(Shapes, CatmullRomPassesThroughItsPointsAndEndsOnTheLast) {
  Path p({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, PathType::CatmullRom, 10);
  // By symmetry the middle point is half of the length.
  EXPECT_NEAR(p.at(0.5f).x, 10, 1e-3);
  EXPECT_NEAR(p.at(0.5f).y, 10, 1e-3);
  // Each chord is the root of 200, about 14.14, so the length must exceed 28.28.
  EXPECT_GT(p.length(), 2 * std::sqrt(200.0f));  // a curve is longer than the chords

  bool done = false;
  // With a speed-based tween the number is units per second, so half the length per second gives 2
  // s. The transform starts at the origin, which makes this the same curve as p.
  path(t, {{10, 10, 0}, {20, 0, 0}}, p.length() / 2, PathType::CatmullRom).setSpeedBased().onComplete([&] {
    done = true;
  });
  play(1.9375f);
  EXPECT_FALSE(done);
  play(0.0625f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(t.position().x, 20, 1e-3);
  EXPECT_NEAR(t.position().y, 0, 1e-3);
}

TEST_F(Shapes, RelativePathOffsetsFromTheStart) {
  t.setAnchoredPosition({100, 100});
  // Without setRelative the path would end at x = 10.
  anchorPosPath(t, {{10, 0, 0}}, 1, PathType::Linear).setRelative();
  play(1);
  EXPECT_NEAR(pos().x, 110, 1e-3);
}

TEST_F(Shapes, JumpHopsOnTopOfAStraightMove) {
  // Two hops in one second take 0.5 s each, with their tops at 0.25 and 0.75.
  anchorPosJump(t, {100, 0}, 50, 2, 1).setEase(Ease::Linear);
  play(0.25f);  // top of the first hop
  EXPECT_NEAR(pos().x, 25, 1e-3);
  EXPECT_NEAR(pos().y, 50, 1e-3);
  play(0.25f);  // landed between the hops
  EXPECT_NEAR(pos().y, 0, 1e-3);
  // Half of the 0.25 s rise has passed, where OutQuad gives 0.75, so the height is 37.5.
  play(0.125f);  // rising (OutQuad) a quarter into the second hop
  EXPECT_NEAR(pos().y, 50 * 0.75f, 1e-3);
  play(0.375f);
  EXPECT_EQ(pos(), (Vec2{100, 0}));
}

TEST_F(Shapes, SingleJumpRisesByItsHeightAndLandsOnThePoint) {
  t.setAnchoredPosition({0, 10});
  bool landed = false;
  // The height counts from the start, so the top is at 110 and the fall to -20 covers 130. At 0.75
  // s a quarter of that is gone, leaving y at 77.5.
  singleJump(t, {80, -20}, 100, 1).setEase(Ease::Linear).onComplete([&] { landed = true; });
  play(0.25f);
  EXPECT_NEAR(pos().x, 20, 1e-3);
  EXPECT_NEAR(pos().y, 10 + 100 * 0.75f, 1e-3);  // OutQuad at half of the rise
  play(0.25f);
  EXPECT_NEAR(pos().y, 110, 1e-3);
  play(0.25f);
  EXPECT_NEAR(pos().y, 110 - 130 * 0.25f, 1e-3);  // InQuad at half of the fall
  play(0.25f);
  EXPECT_TRUE(landed);
  EXPECT_EQ(pos(), (Vec2{80, -20}));
  EXPECT_FALSE(sys.isTweening(&go));
}

struct ShakeCase {
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // The lambdas in the table spell out Tween& because a deduced return type would drop the
  // reference.
  std::function<Tween&(Transform&)> make;
  std::function<float(const Transform&)> read;
};

// Shapes already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Shakes : public Shapes, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shakes, MovesAndReturnsToItsStart) {
  const ShakeCase& c = GetParam();
  // A start away from zero tells a return to the start from a reset to zero.
  t.setAnchoredPosition({40, 60});
  t.setLocalEulerAngles({0, 0, 30});
  t.setLocalScale({1, 1, 1});
  const float start = c.read(t);
  c.make(t);
  float furthest = 0;
  // Several steps are sampled and the furthest kept, since a shake may be passing its start at any
  // single one.
  for (int i = 0; i < 5; ++i) {
    ctx.step(kDt);
    furthest = std::max(furthest, std::fabs(c.read(t) - start));
  }
  EXPECT_GT(furthest, 0.01f);
  play(1);
  EXPECT_NEAR(c.read(t), start, 1e-3);
  EXPECT_EQ(sys.activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Shakes,
    ::testing::Values(
        ShakeCase{"AnchoredPosition", [](Transform& tr) -> Tween& { return shakeAnchorPos(tr, 0.5f, 25.0f); },
                  [](const Transform& tr) { return tr.anchoredPosition().x + tr.anchoredPosition().y; }},
        ShakeCase{"Position",
                  [](Transform& tr) -> Tween& { return shakePosition(tr, 0.5f, 3.0f, {.fadeOut = false}); },
                  [](const Transform& tr) { return tr.localPosition().x + tr.localPosition().y; }},
        ShakeCase{"Rotation", [](Transform& tr) -> Tween& { return shakeRotation(tr, 0.5f, 20.0f); },
                  [](const Transform& tr) { return tr.localEulerAngles().z; }},
        ShakeCase{"Scale", [](Transform& tr) -> Tween& { return shakeScale(tr, 0.5f, 0.5f); },
                  [](const Transform& tr) { return tr.localScale().x + tr.localScale().y; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ShakeOffsets, StartAndEndAtZeroFadeOutAndRespectTheStrength) {
  Random random(7);
  const auto faded = shakeOffsets(random, 1, {10, 10, 0}, {.vibrato = 10});
  // Ten shakes in one second plus the starting point.
  ASSERT_EQ(faded.size(), 11u);
  EXPECT_EQ(faded.front(), Vec3{});
  EXPECT_EQ(faded.back(), Vec3{});
  for (const Vec3& v : faded) EXPECT_LE(v.length(), 10 + 1e-3);
  EXPECT_NEAR(faded[1].length(), 10, 1e-3);
  EXPECT_LT(faded[9].length(), faded[1].length());
  // Few shakes still make one out and back.
  EXPECT_EQ(shakeOffsets(random, 1, {5, 5, 0}, {.vibrato = 1}).size(), 3u);
}

TEST_F(Shapes, EndlessShakeByIdStopsForGoodWhenKilled) {
  // A shake that starts itself again whenever it ends, under one string id.
  std::function<void()> shake = [&] {
    // The stored callback refers to the local variable shake, which therefore has to outlive the
    // tween.
    shakeAnchorPos(t, 0.25f, 5.0f, {.vibrato = 8, .fadeOut = false}).setId("wobble").onComplete(shake);
  };
  shake();
  play(1);
  EXPECT_TRUE(sys.isTweening("wobble"));
  // Killing without completing does not call onComplete, so the shake is not started again. The
  // count is 1 because each shake starts only after the one before has ended.
  EXPECT_EQ(sys.kill("wobble"), 1);
  play(1);
  EXPECT_FALSE(sys.isTweening("wobble"));
  EXPECT_EQ(sys.activeCount(), 0u);
}

}  // namespace
}  // namespace engine::tween
