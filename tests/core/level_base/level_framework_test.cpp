// The effects that end a level and LevelBase's Win and Res, in a level scene
// of the headless game.
#include <gtest/gtest.h>

#include "core/game_manager/flow_fixture.h"
#include "core/level_base/level_end.h"
#include "engine/log/log.h"

using flow_test::count;
using flow_test::FlowTest;

namespace {

class LevelFramework : public FlowTest {
 protected:
  // Opens Tom1 before the test body runs, so level() and the manager's effect templates can be
  // used at once.
  LevelFramework() { open(Story::Tom, 1, "Tom1"); }
  // Game seconds from the effect's first frame to its destroyed event.
  double lifetime(AutoDestroySelf& e) {
    // Steps up to 600 frames and gives -1 when no end came, which no expected time comes near.
    double started = -1, ended = -1;
    e.OnDestroyed([&] { ended = game.ctx().time().time; });
    for (int i = 0; i < 600 && ended < 0; ++i) {
      game.frames(1);
      // Once started is set, the short circuit stops reading e, which is needed because the effect
      // is gone after the frame that ends it.
      if (started < 0 && e.started()) started = game.ctx().time().time;
    }
    return ended < 0 ? -1 : ended - started;
  }
};

struct LifetimeCase {
  const char* name;
  bool wrongTemplate;  // else the correct one
  float setTime;       // < 0: not called
  double seconds;
};

class EffectLifetime : public LevelFramework, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(EffectLifetime, RunsItsTimeFromItsFirstFrame) {
  const LifetimeCase& c = GetParam();
  auto& e = game.scenes().instantiate<AutoDestroySelf>(c.wrongTemplate ? gm->wrongPrefab : gm->correctPrefab,
                                                       &level().gameObject());
  if (c.setTime >= 0) e.SetTime(c.setTime);
  // SetTime has cleared the flag for the wrong template; the correct one has it unset from the
  // start.
  EXPECT_FALSE(e.fetchTimeFromConstants);
  EXPECT_NEAR(lifetime(e), c.seconds, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, EffectLifetime,
    ::testing::Values(LifetimeCase{"CorrectDefault", false, -1, 3.0},
                      LifetimeCase{"CorrectSetTimeRightAfterCreation", false, 1, 1.0},
                      // The wrong template fetches its time (1 s); SetTime clears that.
                      LifetimeCase{"WrongSetTimeOverridesTheFetchedTime", true, 0.5f, 0.5}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(LevelFramework, TheWrongTemplateFetchesOneSecond) {
  auto& e = game.scenes().instantiate<AutoDestroySelf>(gm->wrongPrefab, &level().gameObject());
  EXPECT_TRUE(e.fetchTimeFromConstants);
  EXPECT_FLOAT_EQ(e.afterFinalValue(), 1.0f);
  EXPECT_NEAR(lifetime(e), 1.0, 1.5 / 60);
}

TEST_F(LevelFramework, ListenersRunInOrderInTheFrameOfTheEndWhileTheObjectStillExists) {
  auto& e = game.scenes().instantiate<AutoDestroySelf>(gm->wrongPrefab, &level().gameObject());
  // The handle turns empty once the object is destroyed, so it can be asked in the listener and
  // again after the end.
  engine::Handle<engine::GameObject> object(e.gameObject());
  std::vector<std::string> order;
  std::uint64_t frame = 0;
  e.OnDestroyed([&] {
     order.push_back("first");
     frame = game.ctx().time().frameCount;
     EXPECT_FALSE(object.empty());
   }).OnDestroyed([&] {
    order.push_back("second");
    EXPECT_EQ(game.ctx().time().frameCount, frame);
  });
  game.advance(1.2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(object.empty());
}

// The scene change takes the effect away before its time is over. No event may come of that, or
// leaving a level would count as passing it.
TEST_F(LevelFramework, LeavingTheSceneWhileAnEffectRunsRaisesNothing) {
  auto& e = correctEffect(1);
  int raised = 0;
  e.OnDestroyed([&] { ++raised; });
  game.frames(2);
  GameManager::LoadScene("Settings");
  game.advance(2);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 0);
}

TEST_F(LevelFramework, ResTwoThenResZeroShowsOneWrongEffectTwoSecondsLaterAndReloadsOnce) {
  int reloads = 0;
  game.scenes().sceneLoaded.addListener([&](engine::Scene& s) { reloads += s.name() == "Tom1"; });
  LevelBase& l = level();
  // The first Res sets resetted and wins; had the second been taken, its delay of 0 would bring an
  // effect long before the check three steps short of 2 s.
  l.Res(2);
  l.Res(0);
  EXPECT_TRUE(l.resetted);
  game.advance(2 - 3 * harness::Game::kStep);
  EXPECT_EQ(effects(), 0);
  game.advance(6 * harness::Game::kStep);
  EXPECT_EQ(effects(), 1);
  EXPECT_EQ(game.ctx().find("WrongEffect")->parent(), &l.gameObject());
  // The wrong effect stands for 1 s, so 1.2 s covers its end and the reload.
  game.advance(1.2);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(game.activeScene(), "Tom1");
  // The reload made a fresh level that may reset again.
  EXPECT_FALSE(level().resetted);
  // Waits well past both delays, so a second effect or reload from the dropped call would show.
  game.advance(3);
  EXPECT_EQ(reloads, 1);
}

TEST_F(LevelFramework, ResWithTheDefaultDelayShowsTheWrongEffectInALaterFrame) {
  level().Res();
  EXPECT_EQ(effects(), 0);
  game.frames(2);
  EXPECT_EQ(effects(), 1);
}

TEST_F(LevelFramework, WinWithItsDefaultsShowsTheCorrectEffectUnderTheLevelOneAndAHalfSecondsLater) {
  LevelBase& l = level();
  l.Win();
  game.advance(1.5 - 3 * harness::Game::kStep);
  EXPECT_EQ(effects(), 0);
  game.advance(6 * harness::Game::kStep);
  ASSERT_EQ(effects(), 1);
  EXPECT_EQ(game.ctx().find("CorrectEffect")->parent(), &l.gameObject());
  // The effect came up within the last few steps, so 3.1 s reaches past its 3 s and lets the pass
  // be counted.
  game.advance(3.1);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_TRUE(game.runUntilScene("NextLevel"));
}

TEST_F(LevelFramework, WinUnderAnotherObjectAndWinGameDyingWithItsObject) {
  engine::GameObject* solve = game.ctx().find("Canvas/Level/Solve");
  ASSERT_TRUE(solve);
  level().Win(&solve->transform(), 0.5f);
  game.advance(0.6);
  ASSERT_TRUE(game.ctx().find("CorrectEffect"));
  EXPECT_EQ(game.ctx().find("CorrectEffect")->parent(), solve);

  // A wait on an object hidden before it ends never shows the effect.
  engine::GameObject* fail = game.ctx().find("Canvas/Level/Fail");
  // The single effect counted below is the earlier one, shown at 0.5 s for 3 s and so still there
  // at about 1.6 s.
  GameManager::WinGame(fail->transform(), 0.5f);
  fail->setActive(false);
  game.advance(1);
  EXPECT_EQ(effects(), 1);
}

// The delayed show waits on a component of the object it is given; with none there is nothing to
// run the wait, so the call logs and shows no effect.
TEST_F(LevelFramework, WinGameOnAnObjectWithoutComponentsIsRefusedWithALogLine) {
  engine::LogCapture log;
  engine::GameObject& bare = game.ctx().createObject("Bare");
  GameManager::WinGame(bare.transform(), 0);
  game.advance(0.5);
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(log.count("no component"), 1);
}

TEST_F(LevelFramework, AResetInPlaceWaitsForTheWrongEffectAndComesAtOnceWithoutOne) {
  int resets = 0;
  // With no time given the template's own 1 s holds: no reset after 0.9 s, one after 1.1 s.
  LevelEnd::WrongThen("test", gm->wrongPrefab, level().gameObject(), std::nullopt, [&] { ++resets; });
  game.advance(0.9);
  EXPECT_EQ(resets, 0);
  game.advance(0.2);
  EXPECT_EQ(resets, 1);

  // A broken template leaves no level stuck waiting for an effect.
  engine::LogCapture log;
  engine::TemplateRef missing = gm->wrongPrefab;
  missing.name = "no_such_effect";
  EXPECT_FALSE(LevelEnd::WrongThen("test", missing, level().gameObject(), std::nullopt, [&] { ++resets; }));
  // No frame has run since the call, so the second reset came inside it, and the false result
  // tells the caller that no effect is running.
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(log.count("cannot show the effect"), 1);
}

// One policy for every step that ends a level: what cannot be shown is
// logged and skipped, leaving nothing behind and ending nothing.
struct BrokenEffectCase {
  const char* name;
  const char* templateName;  // in place of the manager's effect
  const char* logged;
  bool wrong;  // Res, else Win
};

class BrokenEffect : public LevelFramework, public ::testing::WithParamInterface<BrokenEffectCase> {};

TEST_P(BrokenEffect, IsLoggedAndSkippedWithNothingLeftBehind) {
  const BrokenEffectCase& c = GetParam();
  engine::LogCapture log;
  int reloads = 0;
  game.scenes().sceneLoaded.addListener([&](engine::Scene& s) { reloads += s.name() == "Tom1"; });
  (c.wrong ? gm->wrongPrefab : gm->correctPrefab).name = c.templateName;
  // Counted beforehand because a template without AutoDestroySelf can be created and only then
  // found unfit; the child count shows that no object of it stays behind.
  size_t children = level().gameObject().childCount();
  if (c.wrong)
    level().Res(0);
  else
    level().Win(nullptr, 0);
  // Four seconds outlast the correct effect's 3 s, so a pass or reload would have happened by now.
  game.advance(4);
  EXPECT_EQ(log.count(c.logged), 1);
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(level().gameObject().childCount(), children);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 0);
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(game.activeScene(), "Tom1");
}

// The two template names fail at different points: one cannot be shown at all, the other lacks the
// component that ends the effect.
INSTANTIATE_TEST_SUITE_P(
    Policy, BrokenEffect,
    ::testing::Values(BrokenEffectCase{"WinWithAMissingTemplate", "no_such_effect", "cannot show the effect", false},
                      BrokenEffectCase{"ResWithAMissingTemplate", "no_such_effect", "cannot show the effect", true},
                      BrokenEffectCase{"WinWithATemplateThatIsNoEffect", "correct_icon", "has no AutoDestroySelf", false},
                      BrokenEffectCase{"ResWithATemplateThatIsNoEffect", "correct_icon", "has no AutoDestroySelf", true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
