// A level passes at most once per opening, and an opening is every load of
// the current level's scene.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_manager/flow_fixture.h"
#include "engine/log/log.h"

using flow_test::count;
using flow_test::FlowTest;

namespace {

// One way to pass the same level twice. play receives the fixture, the manager and the open level,
// and starts the passes; the test body then advances the time in which delayed ones arrive.
struct TwiceCase {
  const char* name;
  std::function<void(FlowTest&, GameManager&, LevelBase&)> play;
};

// WithParamInterface adds the row to the existing fixture. The rows' lambdas are not members of
// it, so they can use only its public helpers, such as correctEffect.
class PassTwice : public FlowTest, public ::testing::WithParamInterface<TwiceCase> {};

TEST_P(PassTwice, PassesOnce) {
  open(Story::Tom, 1, "Tom1");
  engine::LogCapture log;
  // The old scene runs on while "NextLevel" loads, so every late pass comes.
  game.scenes().holdBackgroundLoads(true);
  GetParam().play(*this, *gm, level());
  game.advance(6);
  EXPECT_EQ(game.activeScene(), "Tom1");
  game.scenes().holdBackgroundLoads(false);
  game.frames(2);
  // A second pass would show in one of these: the counter, the completion event, the number of
  // "NextLevel" loads, or an unlocked index beyond 2.
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_EQ(count(social(), "Level_Completed_EN_Tom_001"), 1);
  EXPECT_EQ(count(loads, "NextLevel"), 1);
  EXPECT_EQ(gm->lastUnlockedLevel(), 2);
  EXPECT_EQ(game.activeScene(), "NextLevel");
  // The log line proves that a second pass really arrived and was turned away, not that it never
  // came.
  EXPECT_GE(log.count("ignored"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PassTwice,
    ::testing::Values(
        TwiceCase{"TwoCorrectEffectsEndingTogether",
                  [](FlowTest& f, GameManager&, LevelBase&) {
                    f.correctEffect(1);
                    f.correctEffect(1);
                  }},
        TwiceCase{"WinGameTwice",
                  [](FlowTest&, GameManager&, LevelBase& l) {
                    GameManager::WinGame(l.transform(), 0.2f);
                    GameManager::WinGame(l.transform(), 0.4f);
                  }},
        TwiceCase{"WinTwice", [](FlowTest&, GameManager&, LevelBase& l) {
                    l.Win();
                    l.Win(nullptr, 0.1f);
                  }},
        TwiceCase{"DirectPassThenTheEffect",
                  [](FlowTest& f, GameManager& gm, LevelBase&) {
                    // The effect is still running when the direct pass is made, so its own pass
                    // comes about half a second later.
                    f.correctEffect(0.5f);
                    gm.LevelPassed();
                  }},
        TwiceCase{"DirectPassThenAnotherAfterADelay", [](FlowTest& f, GameManager& gm, LevelBase&) {
                    // The repeats come one frame and then about a second after the first pass, so
                    // both an immediate and a late one are tried.
                    gm.LevelPassed();
                    f.game.frames(1);
                    gm.LevelPassed();
                    f.game.advance(1);
                    gm.LevelPassed();
                  }}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(FlowTest, ASkipDuringTheCorrectEffectLeavesTheNewlyOpenedIndexUnpassed) {
  open(Story::Tom, 1, "Tom1");
  correctEffect(2);
  game.advance(1);
  // Holding the load keeps Tom1 and its effect alive after the skip has moved the index on.
  game.scenes().holdBackgroundLoads(true);
  // The index becomes 2 at once while Tom1 is still the active scene. A check of the index alone
  // would let Tom1's effect pass Tom2.
  gm->SkipLevel();
  EXPECT_EQ(gm->currentLevel(), 2);
  // The effect ends while Tom2 loads in the background.
  game.advance(1.5);
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(game.activeScene(), "Tom1");
  // The skip itself counts as one level played, but it sends no completion event for either index.
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_EQ(count(social(), "Level_Completed_EN_Tom_001"), 0);
  EXPECT_EQ(count(social(), "Level_Completed_EN_Tom_002"), 0);
  EXPECT_EQ(gm->lastUnlockedLevel(), 2);
  EXPECT_TRUE(gm->IsLevelSkipped(1));

  game.scenes().holdBackgroundLoads(false);
  ASSERT_TRUE(game.runUntilScene("Tom2"));
  // The load of Tom2 is a new opening, so passing works again and takes the counter from 1 to 2.
  EXPECT_TRUE(gm->levelOpen());
  gm->LevelPassed();
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 2);
  EXPECT_EQ(count(social(), "Level_Completed_EN_Tom_002"), 1);
}

TEST_F(FlowTest, AnOldScenesEffectEndingDuringTheNextScenesBackgroundLoadPassesNothing) {
  open(Story::Tom, 1, "Tom1");
  correctEffect(1);
  correctEffect(2);
  game.scenes().holdBackgroundLoads(true);
  // At 1.2 s the first effect has ended and passed the level; at 2.4 s the second has ended too.
  game.advance(1.2);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  game.advance(1.2);  // the second ends while "NextLevel" waits
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(game.activeScene(), "Tom1");
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_EQ(gm->lastUnlockedLevel(), 2);
  game.scenes().holdBackgroundLoads(false);
  EXPECT_TRUE(game.runUntilScene("NextLevel"));
  EXPECT_EQ(count(loads, "NextLevel"), 1);
}

TEST_F(FlowTest, AnEffectOfALevelBeingLeftForTheMenuDoesNotPassTheMenusIndex) {
  open(Story::Tom, 2, "Tom2");
  correctEffect(1);
  game.scenes().holdBackgroundLoads(true);
  // The index turns to 0 while Tom2 runs on, and its effect ends within the next 1.5 s.
  gm->OpenLevel(0);  // the back key, say
  game.advance(1.5);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 0);
  // Opening index 2 left the unlocked index at 2; a pass of that level would have raised it to 3.
  EXPECT_EQ(gm->lastUnlockedLevel(), 2);
  EXPECT_TRUE(engineEvents().size() == 1);  // only the start of Tom2
}

TEST_F(FlowTest, SkipAfterThePassDoesNotMarkTheLevel) {
  open(Story::Tom, 1, "Tom1");
  gm->LevelPassed();
  // The pass has used up this opening, so the skip neither marks the level nor adds to the
  // counter.
  gm->SkipLevel();
  EXPECT_FALSE(gm->IsLevelSkipped(1));
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
}

TEST_F(FlowTest, OutsideALevelScenePassingDoesNothing) {
  // The story and index name a real level, so only the active scene can tell that no level is
  // open.
  gm->currentStory = Story::Tom;
  gm->currentLevel(1);
  game.loadScene("StartScreen");
  engine::LogCapture log;
  gm->LevelPassed();
  gm->SkipLevel();
  game.frames(2);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 0);
  EXPECT_FALSE(gm->IsLevelSkipped(1));
  // One line for LevelPassed and one for SkipLevel.
  EXPECT_EQ(log.count("is not an opened level"), 2);
}

TEST_F(FlowTest, EveryLoadOfTheLevelSceneIsANewOpening) {
  open(Story::Tom, 1, "Tom1");
  gm->LevelPassed();
  // Reloaded by name (as a level reloads itself) before "NextLevel" switches.
  GameManager::LoadScene("Tom1");
  game.frames(1);
  ASSERT_EQ(game.activeScene(), "Tom1");
  // The scene name and index are the same as before, yet the reload opens the level again, so the
  // next pass is counted as the second.
  EXPECT_TRUE(gm->levelOpen());
  gm->LevelPassed();
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 2);
}

TEST_F(FlowTest, AResetThenAWinPassesOnce) {
  open(Story::Tom, 1, "Tom1");
  level().Res();
  game.advance(1.5);  // the wrong effect and the reload
  ASSERT_EQ(game.activeScene(), "Tom1");
  // level() is called again after the reload, because the LevelBase from before went with the old
  // scene. The reset counts as no pass, and of the two wins only the first counts.
  level().Win(nullptr, 0);
  level().Win(nullptr, 0);
  game.advance(4);
  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_EQ(game.activeScene(), "NextLevel");
}

}  // namespace
