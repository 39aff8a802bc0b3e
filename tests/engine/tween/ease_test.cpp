#include <gtest/gtest.h>

#include <cmath>

#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"

namespace engine::tween {
namespace {

struct EaseCase {
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << easeName(c.ease); }
  Ease ease;
  // The standard equation worked out by hand at t = 0.25 and t = 0.5.
  float atQuarter;
  float atHalf;
};

// Values at 0 and 1 are 0 and 1 for every family; the quarter and the middle
// tell them apart, and the quarter checks the first half of an InOut ease.
const EaseCase kEases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},     {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},             {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},         {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},      {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},   {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},       {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},     {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    // back, s = 1.70158: (s+1)/8 - s/4 and its mirror; InOut with s * 1.525
    {Ease::InBack, -0.0641366f, -0.0876975f},   {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    // elastic: -2^-5 * sin(-5.75 * 2pi/3) = -1/64 at the middle
    {Ease::InElastic, -0.0055243f, -0.015625f}, {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    // bounce: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 at the middle
    {Ease::InBounce, 0.0273438f, 0.234375f},    {Ease::OutBounce, 0.4726562f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

bool isInOut(Ease e) { return easeName(e).substr(0, 5) == "InOut"; }

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheStandardEquationAtItsQuarters) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(evaluateEase(c.ease, 0), 0, 1e-5) << easeName(c.ease);
  EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5) << easeName(c.ease);
  EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5) << easeName(c.ease);
  // An InOut ease's second half mirrors its first.
  if (isInOut(c.ease)) {
    EXPECT_NEAR(evaluateEase(c.ease, 0.75f), 1 - c.atQuarter, 1e-5) << easeName(c.ease);
  }
  EXPECT_NEAR(evaluateEase(c.ease, 1), 1, 1e-5) << easeName(c.ease);
  EXPECT_EQ(easeFromName(easeName(c.ease)), c.ease);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kEases),
                         [](const auto& p) { return std::string(easeName(p.param.ease)); });

TEST(Ease, BackTakesItsOvershoot) {
  // 1 + (s+1)(-0.5)^3 + s(-0.5)^2 with s = 1.05
  EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.5f, 1.05f), 1 - 2.05f / 8 + 1.05f / 4, 1e-6);
  EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.5f, 0), evaluateEase(Ease::OutCubic, 0.5f), 1e-6);
}

TEST(Ease, UnknownNameIsRefused) { EXPECT_FALSE(easeFromName("OutQuadd").has_value()); }

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
  // Flat tangents: the smoothstep 3s^2 - 2s^3 between 0 and 2.
  AnimationCurve c({{0, 0, 0, 0}, {2, 2, 0, 0}});
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 2 * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_FLOAT_EQ(c.evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.evaluate(3), 2);
  AnimationCurve line = AnimationCurve::linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(line.evaluate(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.5f), 0);
  // Keys added out of order are kept sorted.
  AnimationCurve sorted;
  sorted.addKey({1, 1, 0, 0});
  sorted.addKey({0, 0, 0, 0});
  EXPECT_FLOAT_EQ(sorted.keys().front().time, 0);
}

class EasedTween : public ::testing::Test {
 protected:
  Context ctx;
  TweenSystem& sys = TweenSystem::of(ctx);
  GameObject& go = ctx.createObject("Item");
  Transform& t = go.transform();
  void play(float seconds, float dt = 0.05f) {
    for (float s = 0; s < seconds - 1e-4f; s += dt) ctx.step(dt);
  }
};

TEST_F(EasedTween, DefaultEaseIsOutQuadAndCanBeChanged) {
  localMoveX(t, 100, 1);
  play(0.5f);
  EXPECT_NEAR(t.localPosition().x, 75, 1e-3);

  sys.setDefaultEase(Ease::Linear);
  GameObject& other = ctx.createObject("Other");
  localMoveX(other.transform(), 100, 1);
  play(0.5f);
  EXPECT_NEAR(other.transform().localPosition().x, 50, 1e-3);
}

TEST_F(EasedTween, CurveGivesTheFractionOfTheWayAndMayOvershootAndReturn) {
  // Up to 1.5 of the way at the middle, back to the start at the end.
  AnimationCurve swing({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 0, 0, 0}});
  localMoveX(t, 10, 1).setEase(swing);
  play(0.5f);
  EXPECT_NEAR(t.localPosition().x, 15, 1e-3);
  play(0.5f);
  EXPECT_NEAR(t.localPosition().x, 0, 1e-3);
  EXPECT_EQ(sys.activeCount(), 0u);
}

}  // namespace
}  // namespace engine::tween
