/*
 * Creates tweens through the shortcut functions, steps the fixture's context by whole frames and
 * compares the driven value, the callback counts and the number of active tweens with figures
 * worked out by hand. The fixture sets the default ease to linear, so a value is start + (end -
 * start) * time / duration unless a test picks another ease. Sample times are mostly multiples of
 * 1/16 s, which lets a test stop exactly one frame before or on an expected event. Properties,
 * loop kinds, rotation modes and kills are tables of cases, each run by one parameterised test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

namespace engine::tween {
namespace {

// An empty component, used where a test needs a script object as a tween id.
class Scripted : public Component {};

TEST_F(TweenTest, RunsOverItsDurationAndNeverCompletesInTheCreatingCall) {
  int completed = 0;
  auto& tw = localMoveX(t, 10, 1).onComplete([&] { ++completed; });
  tw.goTo(0);  // even a zero playhead does not finish it
  EXPECT_EQ(x(), 0);
  // The handle turns false once the tween is over, so it can still be asked after completion, when
  // the plain reference tw should no longer be used.
  TweenRef ref = tw;
  play(0.5f);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_EQ(completed, 0);
  play(0.5f);
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ref);
  play(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethMakeOneSecond) {
  int frame = 0, completedAt = 0;
  // Half a second of delay and one second of movement are 1.5 * 60 = 90 frames. 1/60 is not exact
  // in binary, so this also checks that summed rounding errors do not push the end to frame 91.
  localMoveX(t, 10, 1).setDelay(0.5f).onComplete([&] { completedAt = frame; });
  // The callback reads frame during the step, before it is incremented, and the loop stops at the
  // first completion. The bound of 95 lets a late completion show up as a wrong number instead of
  // as zero.
  for (frame = 1; frame <= 95 && !completedAt; ++frame) ctx.step(1.0f / 60.0f);
  EXPECT_EQ(completedAt, 90);
}

// One row of the shortcut table: make starts a one second tween on the given transform and read
// fetches the value it should have driven. PrintTo makes a failing case show its name.
struct PropertyCase {
  const char* name;
  std::function<Tween&(Transform&)> make;  // each ends at 7 on what it drives
  std::function<float(const Transform&)> read;
  friend void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }
};

class Properties : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(Properties, EachShortcutDrivesItsOwnProperty) {
  // A moved and scaled parent tells world values from local ones.
  GameObject& parent = ctx.createObject("Parent");
  // Under this parent a world x of 7 is a local x of (7 - 100) / 2 = -46.5, so a shortcut writing
  // into the wrong space misses 7 by far.
  parent.transform().setLocalPosition({100, 200, 0});
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = ctx.createObject("Child", &parent);
  Transform& c = child.transform();
  // The first letter of the row's name decides whether the child is a rect. A row for a rect
  // property must therefore have a name starting with R, and no other row may.
  c.setIsRect(GetParam().name[0] == 'R');
  GetParam().make(c);
  play(1);
  EXPECT_NEAR(GetParam().read(c), 7, 1e-3);
}

// Rows with a vector read the axis that ends at 7, so swapped axes fail. ScaleRelative asks for 6
// because the child starts at scale 1. The last argument turns each name into a test name, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, Properties,
    ::testing::Values(
        PropertyCase{"Move", [](Transform& c) -> Tween& { return move(c, {7, 0, 0}, 1); },
                     [](const Transform& c) { return c.position().x; }},
        PropertyCase{"MoveX", [](Transform& c) -> Tween& { return moveX(c, 7, 1); },
                     [](const Transform& c) { return c.position().x; }},
        PropertyCase{"MoveY", [](Transform& c) -> Tween& { return moveY(c, 7, 1); },
                     [](const Transform& c) { return c.position().y; }},
        PropertyCase{"LocalMove", [](Transform& c) -> Tween& { return localMove(c, {0, 7, 0}, 1); },
                     [](const Transform& c) { return c.localPosition().y; }},
        PropertyCase{"LocalMoveX", [](Transform& c) -> Tween& { return localMoveX(c, 7, 1); },
                     [](const Transform& c) { return c.localPosition().x; }},
        PropertyCase{"LocalMoveY", [](Transform& c) -> Tween& { return localMoveY(c, 7, 1); },
                     [](const Transform& c) { return c.localPosition().y; }},
        PropertyCase{"RectAnchorPos", [](Transform& c) -> Tween& { return anchorPos(c, {1, 7}, 1); },
                     [](const Transform& c) { return c.anchoredPosition().y; }},
        PropertyCase{"RectAnchorPosX", [](Transform& c) -> Tween& { return anchorPosX(c, 7, 1); },
                     [](const Transform& c) { return c.anchoredPosition().x; }},
        PropertyCase{"RectAnchorPosY", [](Transform& c) -> Tween& { return anchorPosY(c, 7, 1); },
                     [](const Transform& c) { return c.anchoredPosition().y; }},
        PropertyCase{"Scale", [](Transform& c) -> Tween& { return scale(c, 7.0f, 1); },
                     [](const Transform& c) { return c.localScale().z; }},
        PropertyCase{"ScaleRelative", [](Transform& c) -> Tween& { return scale(c, 6.0f, 1).setRelative(); },
                     [](const Transform& c) { return c.localScale().x; }},
        PropertyCase{"ScaleX", [](Transform& c) -> Tween& { return scaleX(c, 7, 1); },
                     [](const Transform& c) { return c.localScale().x; }},
        PropertyCase{"ScaleY", [](Transform& c) -> Tween& { return scaleY(c, 7, 1); },
                     [](const Transform& c) { return c.localScale().y; }},
        PropertyCase{"RectSizeDelta", [](Transform& c) -> Tween& { return sizeDelta(c, {7, 3}, 1); },
                     [](const Transform& c) { return c.sizeDelta().x; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrameNotBefore) {
  bool done = false;
  localMoveX(t, 10, 0).onComplete([&] { done = true; });
  EXPECT_FALSE(done);
  // Creating the tween writes nothing either; both the value and the callback wait for the step.
  EXPECT_EQ(x(), 0);
  ctx.step(kDt);
  EXPECT_TRUE(done);
  EXPECT_EQ(x(), 10);
}

// One sample of a looping move: the tween is played for the given time and x is compared once.
struct LoopCase {
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  LoopType type;
  int loops;
  float at;        // seconds after the start
  float expected;  // x of a 0 -> 10 move of 1 s per pass
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, SampleAt) {
  const LoopCase c = GetParam();
  int steps = 0;
  localMoveX(t, 10, 1).setLoops(c.loops, c.type).onStepComplete([&] { ++steps; });
  play(c.at);
  EXPECT_FLOAT_EQ(x(), c.expected);
  // A finished tween has reported each of its passes and left the system. Otherwise the whole
  // seconds played are the passes done: at 10.25 s an endless tween has reported 10 steps and is
  // still active.
  if (c.loops > 0 && c.at >= static_cast<float>(c.loops)) {
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(sys.activeCount(), 0u);
  } else {
    EXPECT_EQ(steps, static_cast<int>(c.at));
    EXPECT_EQ(sys.activeCount(), 1u);
  }
}

// At 1.25 s the second pass is a quarter done: Restart gives 2.5, Yoyo 10 - 2.5 = 7.5 and
// Incremental 10 + 2.5 = 12.5. In EndlessYoyo eleven passes are over at 11.25 s, so the twelfth
// runs backwards and also gives 7.5. An even number of yoyo passes ends at the start, an odd
// number at the end.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, Loops,
    ::testing::Values(LoopCase{"RestartSecondPass", LoopType::Restart, 3, 1.25f, 2.5f},
                      LoopCase{"RestartEnd", LoopType::Restart, 3, 3, 10},
                      LoopCase{"YoyoGoingBack", LoopType::Yoyo, 3, 1.25f, 7.5f},
                      LoopCase{"YoyoEvenEndsAtStart", LoopType::Yoyo, 2, 2, 0},
                      LoopCase{"YoyoOddEndsAtEnd", LoopType::Yoyo, 3, 3, 10},
                      LoopCase{"IncrementalSecondPass", LoopType::Incremental, 3, 1.25f, 12.5f},
                      LoopCase{"IncrementalEnd", LoopType::Incremental, 3, 3, 30},
                      LoopCase{"EndlessRestart", LoopType::Restart, -1, 10.25f, 2.5f},
                      LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, 11.25f, 7.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
  localMoveX(t, 10, 1).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
  play(1.25f);  // back pass at a quarter: the way out at three quarters
  // This is 5.625. Easing the back pass as a move of its own would give 10 - 10 * 0.25 * 0.25 =
  // 9.375.
  EXPECT_FLOAT_EQ(x(), 10 * 0.75f * 0.75f);
}

TEST_F(TweenTest, SpeedBasedReadsTheDurationAsASpeed) {
  t.setIsRect(true);
  bool moved = false, turned = false;
  anchorPos(t, {300, 400}, 100).setSpeedBased().onComplete([&] { moved = true; });  // 500 units: 5 s
  GameObject& wheel = ctx.createObject("Wheel");
  localRotate(wheel.transform(), {0, 0, 90}, 45).setSpeedBased().onComplete([&] { turned = true; });  // 2 s
  // 31 frames, one short of the two seconds that 90 degrees take at 45 per second. The next single
  // frame must finish the turn.
  play(1.9375f);
  EXPECT_FALSE(turned);
  play(0.0625f);
  EXPECT_TRUE(turned);
  play(2.9375f);
  EXPECT_FALSE(moved);
  // 4.9375 s have been played in all, one frame short of five, so x is 296.25.
  EXPECT_NEAR(t.anchoredPosition().x, 300 * 4.9375f / 5, 1e-3);
  play(0.0625f);
  EXPECT_TRUE(moved);
  EXPECT_EQ(t.anchoredPosition(), (Vec2{300, 400}));
}

TEST_F(TweenTest, RelativeAddsToTheStartValueTakenWhenTheDelayEnds) {
  t.setIsRect(true);
  t.setAnchoredPosition({0, 50});
  anchorPosY(t, -120, 1).setRelative().setDelay(0.5f);
  play(0.25f);
  t.setAnchoredPosition({0, 100});  // moved during the delay: the start follows
  play(1.25f);
  // The start is read as 100 when the delay ends, and 100 - 120 = -20. A start taken at creation
  // would end at 50 - 120 = -70.
  EXPECT_FLOAT_EQ(t.anchoredPosition().y, -20);
}

TEST_F(TweenTest, FromTweenShowsTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
  t.setLocalScale({1, 1, 1});
  // from() turns the tween round: the given 0 becomes the start and the current scale of 1 the
  // end. The start is written inside the call, so no frame shows the old scale first.
  scale(t, 0.0f, 1).from();
  EXPECT_EQ(t.localScale(), (Vec3{0, 0, 0}));
  play(0.5f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  play(0.5f);
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));

  t.setLocalPosition({5, 0, 0});
  // With true the -4 is an offset from the current x, so the move runs from 1 to 5 and the 0
  // passed as end value plays no part.
  localMoveX(t, 0, 1).from(-4.0f, true);  // from current - 4 back to the current 5
  EXPECT_FLOAT_EQ(x(), 1);
  play(1);
  EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(TweenTest, ColourAndAlphaOfAGraphic) {
  t.setIsRect(true);
  auto& g = go.addComponent<Graphic>();
  g.setColor({0, 0, 0, 0});
  color(g, {0, 0, 0, 1}, 1);
  play(0.5f);
  EXPECT_FLOAT_EQ(g.color().a, 0.5f);
  play(0.5f);
  // The colour tween has run its full second by now, so only this one writes the alpha, going from
  // 1 down to 0.25.
  fade(g, 0.25f, 1);
  play(1);
  EXPECT_FLOAT_EQ(g.alpha(), 0.25f);
}

TEST_F(TweenTest, ValueTweensDriveASetter) {
  float fill = 0;
  Color shown{0, 0, 0, 0};
  to<float>([&] { return fill; }, [&](const float& v) { fill = v; }, 1, 1);
  to<Color>([&] { return shown; }, [&](const Color& c) { shown = c; }, Color{1, 1, 1, 1}, 2);
  play(0.5f);
  EXPECT_FLOAT_EQ(fill, 0.5f);
  // Half a second is a quarter of this tween's two seconds, while the float tween beside it is
  // half done.
  EXPECT_FLOAT_EQ(shown.r, 0.25f);
}

// One turn about z in a given mode, checked at the half and at the end. The half way angle may lie
// outside one turn, as it tells the direction and the number of turns taken.
struct RotationCase {
  friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  RotateMode mode;
  float startZ;
  float endZ;
  float halfWayZ;  // as written at the half
  float finalZ;    // as read back, in [0, 360)
};

class Rotations : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotations, TurnsTheWayTheModeSays) {
  const RotationCase c = GetParam();
  t.setLocalEulerAngles({0, 0, c.startZ});
  float written = 0;
  localRotate(t, {0, 0, c.endZ}, 1, c.mode).onUpdate([&] { written = t.localEulerAngles().z; });
  play(0.5f);
  // Angles are compared modulo whole turns, and the 720 keeps the argument of fmod positive. In
  // Beyond360, a z read back as 112.5 gives 112.5 + 967.5 + 720 = 1800, five whole turns, so the
  // rest is 0.
  EXPECT_NEAR(std::fmod(written - c.halfWayZ + 720, 360.0f), 0, 1e-2);
  play(0.5f);
  EXPECT_NEAR(t.localEulerAngles().z, c.finalZ, 1e-2);
}

// Beyond360 goes to -1935 degrees: half of that is -967.5, and -1935 + 6 * 360 = 225. In the two
// add modes the value is an amount to turn by, not a goal: 30 + 360 / 2 = 210 at the half, and 390
// reads back as 30.
INSTANTIATE_TEST_SUITE_P(
    Modes, Rotations,
    ::testing::Values(
        // -272 is 88 the short way: half way is 44, not -136.
        RotationCase{"ShortestWay", RotateMode::Fast, 0, -272, 44, 88},
        // A wheel that makes five whole turns and three segments clockwise.
        RotationCase{"Beyond360", RotateMode::FastBeyond360, 0, -(5 * 360 + 3 * 45), -967.5f, 225},
        RotationCase{"ByDegreesWorld", RotateMode::WorldAxisAdd, 30, 360, 210, 30},
        RotationCase{"ByDegreesLocal", RotateMode::LocalAxisAdd, 30, 90, 75, 120}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, TurnByDegreesLoopsAsAFullSpin) {
  // A whole turn ends where it began, so each pass joins the next without a jump.
  localRotate(t, {0, 0, 360}, 0.5f, RotateMode::WorldAxisAdd).setLoops(-1);
  play(1.125f);  // two turns and a quarter
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-2);
}

TEST_F(TweenTest, TurnAboutY) {
  rotate(t, {0, 90, 0}, 1);
  play(1);
  EXPECT_NEAR(t.eulerAngles().y, 90, 1e-2);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
  std::vector<std::string> log;
  localMoveX(t, 10, 0.25f)
      .setDelay(0.125f)
      .setLoops(2)
      .onStart([&] { log.push_back("start"); })
      .onUpdate([&] { log.push_back("update"); })
      .onStepComplete([&] { log.push_back("step"); })
      .onComplete([&] { log.push_back("complete"); })
      .onKill([&] { log.push_back("kill"); });
  // The delay takes 2 frames and each pass 4, so the tween ends in frame 10 of these 16 and the
  // rest must add nothing to the log. Updates number 1 for the start value and 4 for each pass. In
  // the frame that ends a pass the update comes before the step, and complete and kill follow the
  // last step.
  play(1);
  // The delay ends on a frame boundary: that frame shows the start value.
  const std::vector<std::string> expected = {"start",  "update", "update", "update", "update",
                                             "update", "step",   "update", "update", "update",
                                             "update", "step",   "complete", "kill"};
  EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, StartDelayOfASingleTweenIsWaitedOnce) {
  localMoveX(t, 10, 1).setDelay(0.5f).setLoops(2);
  play(0.5f);
  EXPECT_EQ(x(), 0);
  play(1.25f);  // a quarter into the second pass, no second wait
  // A second wait would still show the 10 of the first pass. The 2.5 also shows that setLoops
  // without a type restarts, as a yoyo would be at 7.5.
  EXPECT_FLOAT_EQ(x(), 2.5f);
}

TEST_F(TweenTest, UnscaledIgnoresTheTimeScale) {
  GameObject& other = ctx.createObject("Other");
  // At a time scale of 0 the steps bring no scaled time, so only the tween set to unscaled can
  // move.
  ctx.time().timeScale = 0;
  localMoveX(t, 10, 1);
  localMoveX(other.transform(), 10, 1).setUnscaled();
  play(0.5f);
  EXPECT_EQ(x(), 0);
  EXPECT_FLOAT_EQ(other.transform().localPosition().x, 5);
}

TEST_F(TweenTest, TweenMadeInACompletionStartsOnTheNextFrame) {
  GameObject& other = ctx.createObject("Other");
  // The inner tween lasts a single frame. Were it advanced in the frame that creates it, other
  // would already be at 10 at the first check.
  localMoveX(t, 10, 0.5f).onComplete([&] { localMoveX(other.transform(), 10, 0.0625f); });
  play(0.5f);
  EXPECT_EQ(other.transform().localPosition().x, 0);
  EXPECT_EQ(sys.activeCount(), 1u);
  play(0.0625f);
  EXPECT_EQ(other.transform().localPosition().x, 10);
}

struct KillCase {
  friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool complete;
  float expectedX;
  int expectedCompletions;
};

class Kill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Kill, StopsWhereItIsOrJumpsToTheEnd) {
  const KillCase c = GetParam();
  int completions = 0;
  localMoveX(t, 10, 1).setId("andy").onComplete([&] { ++completions; });
  play(0.5f);
  // kill returns the number of tweens it matched. With complete it also jumps to the end value and
  // runs onComplete before returning.
  EXPECT_EQ(sys.kill("andy", c.complete), 1);
  EXPECT_FLOAT_EQ(x(), c.expectedX);
  EXPECT_EQ(completions, c.expectedCompletions);
  EXPECT_FALSE(sys.isTweening("andy"));
  // Playing on past the planned end shows that the killed tween neither writes nor completes a
  // second time.
  play(1);
  EXPECT_FLOAT_EQ(x(), c.expectedX);
  EXPECT_EQ(completions, c.expectedCompletions);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, Kill,
                         ::testing::Values(KillCase{"WhereItIs", false, 5, 0}, KillCase{"Completing", true, 10, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, CompletingAnEndlessYoyoTakesTheEndValue) {
  int completions = 0;
  localMoveX(t, 10, 1).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completions; });
  play(1.5f);
  // At 1.5 s the move is on its way back at x = 5. An endless loop has no last pass to take a
  // final value from, so completing uses the end value of a forward pass.
  TweenRef(sys.tweens(&go).front()).kill(true);
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByStringObjectArrayAndTarget) {
  GameObject& a = ctx.createObject("A");
  GameObject& b = ctx.createObject("B");
  auto& level = go.addComponent<Scripted>();
  const std::vector<GameObject*> pair{&a, &b};

  localMoveX(a.transform(), 1, 1).setId("items");  // string id, target a
  localMoveX(b.transform(), 1, 1).setId(&level);   // the level script as id
  // An array id is compared by its elements and their order. The equal arrays built below match
  // it, the one with a and b swapped does not.
  localMoveY(a.transform(), 1, 1).setId(pair);     // an array of objects
  localMoveY(b.transform(), 1, 1);                 // no id: found by its target

  EXPECT_TRUE(sys.isTweening("items"));
  EXPECT_FALSE(sys.isTweening("item"));
  EXPECT_TRUE(sys.isTweening(&level));
  EXPECT_TRUE(sys.isTweening(std::vector<GameObject*>{&a, &b}));
  EXPECT_FALSE(sys.isTweening(std::vector<GameObject*>{&b, &a}));

  // An array id does not stand for its members: the other tweens on a and b stay, and the next two
  // kills still find theirs.
  EXPECT_EQ(sys.kill(std::vector<GameObject*>{&a, &b}), 1);
  EXPECT_EQ(sys.kill(&level), 1);
  EXPECT_EQ(sys.kill("items"), 1);
  EXPECT_EQ(sys.activeCount(), 1u);
  // A transform stands for its object.
  EXPECT_TRUE(sys.isTweening(b.transform()));
  EXPECT_EQ(sys.kill(&b.transform()), 1);
  EXPECT_EQ(sys.activeCount(), 0u);
  // Killing an id that matches nothing is no error and returns 0.
  EXPECT_EQ(sys.kill("items"), 0);
}

TEST_F(TweenTest, PauseAndResume) {
  auto& tw = localMoveX(t, 10, 1).setId("t");
  play(0.25f);
  tw.pause();
  EXPECT_TRUE(sys.isTweening("t"));
  // A paused tween still counts as tweening; passing true asks only for those that are playing.
  EXPECT_FALSE(sys.isTweening("t", true));
  play(1);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  EXPECT_EQ(sys.play("t"), 1);
  play(0.5f);
  EXPECT_FLOAT_EQ(x(), 7.5f);
  EXPECT_EQ(sys.pause("t"), 1);
  play(1);
  EXPECT_FLOAT_EQ(x(), 7.5f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
  int starts = 0;
  auto& tw = localMoveX(t, 10, 1).setDelay(0.5f).onStart([&] { ++starts; });
  play(1);
  EXPECT_FLOAT_EQ(x(), 5);
  // restart() puts x back to 0 within the call. The 0.5 s delay then runs again before x moves,
  // and onStart fires a second time.
  tw.restart();
  EXPECT_EQ(x(), 0);
  play(0.5f);
  EXPECT_EQ(x(), 0);
  play(0.25f);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, GoToSetsThePlayhead) {
  auto& tw = localMoveX(t, 10, 1).setLoops(-1, LoopType::Yoyo).setDelay(5);
  // The playhead does not count the delay: 1.25 is a quarter into the way back, so x is 10 - 2.5 =
  // 7.5. Play goes on from there without waiting the 5 s.
  tw.goTo(1.25f);  // skips the delay
  EXPECT_FLOAT_EQ(x(), 7.5f);
  play(0.25f);
  EXPECT_FLOAT_EQ(x(), 5);
  bool done = false;
  GameObject& other = ctx.createObject("Other");
  // Reaching the end by goTo completes the tween inside the call, even while it is paused.
  localMoveX(other.transform(), 10, 1).onComplete([&] { done = true; }).pause().goTo(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(other.transform().localPosition().x, 10);
}

TEST_F(TweenTest, RetargetPlaysTheNewValuesFromTheStart) {
  auto& tw = localMoveX(t, 10, 1);
  play(0.5f);
  // The playhead goes back to 0 and the old values and duration are dropped. After one of the two
  // new seconds x is 5 + 20 / 2 = 15.
  tw.changeValues(5, 25, 2);
  EXPECT_FLOAT_EQ(x(), 5);
  play(1);
  EXPECT_FLOAT_EQ(x(), 15);
  EXPECT_TRUE(tw.isActive());
  play(1);
  EXPECT_FLOAT_EQ(x(), 25);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(TweenTest, RetargetOnEveryUpdateHomesOntoAMovingGoal) {
  // The goal runs away at 4 units per second; the chaser takes a fraction
  // dt / r of the way left each update and arrives as its time runs out.
  GameObject& goal = ctx.createObject("Goal");
  localMoveX(goal.transform(), 100, 25);
  float r = 1;
  // Declared before the tween and filled in after it, because the callback needs a handle to the
  // very tween it belongs to. The handle gives null once that tween is gone.
  TweenRef flightRef;
  auto& flight = localMove(t, goal.transform().localPosition(), r).setEase(Ease::Linear);
  flightRef = flight;
  flight.onUpdate([&] {
    r -= kDt;
    auto* f = flightRef.as<Tweener<Vec3>>();
    if (!f) return;
    f->changeValues(t.localPosition(), goal.transform().localPosition(), r);
    // r loses 1/16 per update and is exactly 0 after 16 of them. The kill is needed because
    // changeValues has just started the tween afresh.
    if (r <= 0) f->kill();
  });
  play(1);
  EXPECT_FALSE(flightRef);
  // It reached where the goal was one update before.
  EXPECT_NEAR(x(), goal.transform().localPosition().x - 4 * kDt, 1e-3);
}

TEST_F(TweenTest, DiesWithItsTarget) {
  int completed = 0;
  GameObject& doomed = ctx.createObject("Doomed");
  doomed.transform().setIsRect(true);
  auto& g = doomed.addComponent<Graphic>();
  anchorPosX(doomed.transform(), 10, 1).onComplete([&] { ++completed; });
  fade(g, 0, 1).onComplete([&] { ++completed; });
  float value = 0;
  // A value tween tied to an owner dies with it too.
  to<float>([&] { return value; }, [&](const float& v) { value = v; }, 1, 1).setTarget(&doomed);
  play(0.5f);
  ctx.destroy(doomed);
  play(1);
  // The second played would have taken both tweens past their ends, but dying with the target does
  // not count as completing.
  EXPECT_EQ(completed, 0);
  // The object lives to the end of the next frame, which still moves it once.
  EXPECT_FLOAT_EQ(value, 0.5625f);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(TweenTest, NothingIsWrittenThroughATargetThatIsGone) {
  // Unloading destroys at once: later jumps and kills must not touch it.
  Scene& level = ctx.createScene("Level");
  GameObject& item = ctx.createObject("Item", nullptr, &level);
  int completions = 0;
  auto& waiting = localMoveX(item.transform(), 10, 1).setId("a").setDelay(1).onComplete([&] { ++completions; });
  auto& running = localMoveY(item.transform(), 10, 1).setId("b").onComplete([&] { ++completions; });
  // At this point one tween is still in its delay and the other has already moved the item, so
  // both states meet the unload.
  play(0.25f);
  TweenRef w = waiting, r = running;
  ctx.unloadScene(level);
  // The tween is still found and counted, but with its target gone the jump to the end writes
  // nothing and onComplete stays silent.
  EXPECT_EQ(sys.kill("a", true), 1);
  running.goTo(1);
  EXPECT_EQ(completions, 0);
  play(0.25f);
  EXPECT_FALSE(w);
  EXPECT_FALSE(r);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DiesWithTheObjectOfItsId) {
  // A sequence of callbacks on the level script's id must not outlive it.
  GameObject& levelObject = ctx.createObject("Level");
  auto& level = levelObject.addComponent<Scripted>();
  int calls = 0;
  sequence().setId(&level).appendInterval(0.5f).appendCallback([&] { ++calls; });
  // This tween's target, go, stays alive, so only the id ties it to the level object. It is paused
  // as well, so the clean-up must reach tweens that are not being advanced.
  auto& paused = localMoveX(t, 10, 1).setId(&level).pause();
  TweenRef pausedRef = paused;
  play(0.25f);
  ctx.destroy(levelObject);
  // Without the clean-up the sequence would make its call at 0.5 s, a quarter of a second after
  // the destroy.
  play(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(pausedRef);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(TweenTest, BadArgumentsAreReported) {
  LogCapture capture;
  localMoveX(t, 10, 1).setLoops(0).setDelay(-1);
  // With setSpeedBased the 0 is a speed rather than a duration, and 10 units at speed 0 would
  // never end.
  localMoveX(t, 10, 0).setSpeedBased();
  play(0.0625f);
  EXPECT_EQ(capture.count("loops is taken as 1"), 1);
  EXPECT_EQ(capture.count("delay of -1 s"), 1);
  EXPECT_EQ(capture.count("a speed of 0"), 1);
}

}  // namespace
}  // namespace engine::tween
