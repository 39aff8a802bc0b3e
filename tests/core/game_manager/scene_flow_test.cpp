// OpenLevel, LevelPassed, SkipLevel, the road's events, the back key and the
// menu scene calls, played through the headless game.
#include <gtest/gtest.h>

#include "core/audio_manager/audio_manager.h"
#include "core/game_manager/flow_fixture.h"
#include "core/localization/strings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/store.h"

using flow_test::count;
using flow_test::FlowTest;

namespace {

// --- OpenLevel ---------------------------------------------------------------

struct OpenCase {
  // Becomes the last part of the test's name through the lambda below, so it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  int index;
  int unlockedBefore;
  const char* scene;
  int current, unlocked, lastPlayed;
  const char* event;  // "" for none
};

class OpenLevelCases : public FlowTest, public ::testing::WithParamInterface<OpenCase> {};

// Starts from a last played index of 2 and the story Emily, so that an index that opens no level
// can be seen to leave both alone.
TEST_P(OpenLevelCases, StoresSendsAndLoads) {
  const OpenCase& c = GetParam();
  gm->currentStory = Story::Tom;
  gm->SetLastUnlockedLevel(Story::Tom, c.unlockedBefore);
  gm->SetLastPlayedLevel(Story::Tom, 2);
  gm->lastPlayedStory(Story::Emily);
  AudioManager* am = AudioManager::instance();
  ASSERT_TRUE(am);
  // The clip is compared by pointer at the end, so the test can tell whether the source still
  // holds the menu music or has moved to something else.
  auto music = std::make_shared<engine::AudioClip>("menu", "", 30.0);
  am->music = music;
  am->PlayMusic(nullptr);

  gm->OpenLevel(c.index);
  ASSERT_TRUE(game.runUntilScene(c.scene)) << game.scenes().lastError();

  EXPECT_EQ(gm->currentLevel(), c.current);
  EXPECT_EQ(gm->lastUnlockedLevel(), c.unlocked);
  EXPECT_EQ(gm->GetLastPlayedLevel(Story::Tom), c.lastPlayed);
  // An empty event marks the cases that end on the start screen; this one flag then decides the
  // story, the event lists and the music expected.
  bool level = *c.event != '\0';
  EXPECT_EQ(gm->lastPlayedStory(), level ? Story::Tom : Story::Emily);
  EXPECT_EQ(social(), level ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  EXPECT_EQ(engineEvents(), social());
  // The menu music plays for the start screen only.
  engine::AudioSource* source = am->musicSource.get();
  ASSERT_TRUE(source);
  const engine::AudioClip* playing = source->clip().get();
  EXPECT_EQ(playing == music.get(), !level);
}

// The unlocked index only rises: index 2 over 1 gives 2, index 1 under 3 leaves 3. Index 3 is the
// highest that opens a level; 4, 50, 0 and -3 all end on the start screen with current index 0 and
// keep the stored 2 as last played.
INSTANTIATE_TEST_SUITE_P(
    Index, OpenLevelCases,
    ::testing::Values(OpenCase{"Negative", -3, 1, "StartScreen", 0, 1, 2, ""},
                      OpenCase{"Zero", 0, 1, "StartScreen", 0, 1, 2, ""},
                      OpenCase{"AboveUnlockedRaisesIt", 2, 1, "Tom2", 2, 2, 2, "Level_Started_EN_Tom_002"},
                      OpenCase{"BelowUnlockedLeavesIt", 1, 3, "Tom1", 1, 3, 1, "Level_Started_EN_Tom_001"},
                      OpenCase{"LastPlayable", 3, 1, "Tom3", 3, 3, 3, "Level_Started_EN_Tom_003"},
                      OpenCase{"TheNeverPlayedLastEntry", 4, 2, "StartScreen", 0, 2, 2, ""},
                      OpenCase{"FarPastTheList", 50, 2, "StartScreen", 0, 2, 2, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// The event takes the index in the list, the scene the number stored there: index 2 of Joe gives
// 002 but loads Joe13, and index 20 gives 020.
TEST_F(FlowTest, IndexIsWrittenWithAtLeastThreeDigitsAndTheStorysNumberNamesTheScene) {
  open(Story::Joe, 2, "Joe13");
  open(Story::Betty, 20, "Betty20");
  EXPECT_EQ(social(), (std::vector<std::string>{"Level_Started_EN_Joe_002", "Level_Started_EN_Betty_020"}));
}

TEST_F(FlowTest, TheShopFlagOffersTheWatchAdPopupOnceTheNextSceneHasLoaded) {
  popups->shopFlag = true;
  gm->currentStory = Story::Tom;
  gm->OpenLevel(1);
  EXPECT_TRUE(popups->watchAdOpens.empty());
  ASSERT_TRUE(game.runUntilScene("Tom1"));
  EXPECT_EQ(popups->watchAdOpens, (std::vector<WatchAdSource>{WatchAdSource::c_rewarded_shop_close}));
  EXPECT_FALSE(popups->shopFlag);
  // The listener went with the first load.
  popups->shopFlag = true;
  // Raising the flag again and loading another scene shows that the offer hangs on OpenLevel's
  // load and not on the flag alone: the count stays 1.
  GameManager::LoadScene("Settings");
  game.frames(1);
  EXPECT_EQ(popups->watchAdOpens.size(), 1u);
}

// --- LevelPassed -------------------------------------------------------------

struct PassCase {
  const char* name;
  int index;
  bool skipped;
  const char* scene;   // what follows
  int current;         // currentLevel afterwards
  int unlocked, lastPlayed;
  bool completedStory; // newCompletedStory set
};

class LevelPassedCases : public FlowTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(LevelPassedCases, CountsReportsUnlocksAndMovesOn) {
  const PassCase& c = GetParam();
  const std::string scene = "Tom" + std::to_string(c.index);
  open(Story::Tom, c.index, scene);
  // Without this mark the solved cases would find the level unskipped anyway, and the check that a
  // pass removes it would prove nothing.
  gm->SetLevelSkipped(c.index);  // a mark from an earlier skip
  // Opening the level has already sent its start event; clearing leaves only what the pass or skip
  // sends.
  social().clear();
  engineEvents().clear();

  if (c.skipped)
    gm->SkipLevel();
  else
    gm->LevelPassed();
  ASSERT_TRUE(game.runUntilScene(c.scene)) << game.scenes().lastError();

  EXPECT_EQ(gm->totalLevelPlayedCounter(), 1);
  EXPECT_EQ(gm->currentLevel(), c.current);
  EXPECT_EQ(gm->lastUnlockedLevel(), c.unlocked);
  EXPECT_EQ(gm->GetLastPlayedLevel(Story::Tom), c.lastPlayed);
  EXPECT_EQ(gm->newCompletedStory.has_value(), c.completedStory);
  // A solved level loses its skip mark; a skipped one keeps it.
  EXPECT_EQ(gm->IsLevelSkipped(c.index), c.skipped);
  std::string completed = "Level_Completed_EN_Tom_00" + std::to_string(c.index);
  EXPECT_EQ(count(social(), completed), c.skipped ? 0 : 1);
  EXPECT_EQ(count(engineEvents(), completed), c.skipped ? 0 : 1);
  // A skip opens the next index directly, with its start event.
  bool opensNext = c.skipped && c.current != 0;
  // A skip of the last level has current index 0 afterwards, so no start event may follow; after a
  // skip of Tom's level 1 the event with 002 is expected once.
  EXPECT_EQ(count(social(), "Level_Started_EN_Tom_00" + std::to_string(c.index + 1)), opensNext ? 1 : 0);
  EXPECT_EQ(count(loads, "NextLevel"), !c.skipped && c.index != 3 ? 1 : 0);
}

// Both ways past index 3 unlock index 4, the entry after the last playable level, and set the
// completed story; the solved one also leaves 4 as last played, the skipped one goes to the start
// screen with 1.
INSTANTIATE_TEST_SUITE_P(
    IndexSkippedLast, LevelPassedCases,
    ::testing::Values(PassCase{"Solved", 1, false, "NextLevel", 1, 2, 1, false},
                      PassCase{"Skipped", 1, true, "Tom2", 2, 2, 2, false},
                      PassCase{"SolvedLast", 3, false, "FinalLevel", 3, 4, 4, true},
                      PassCase{"SkippedLast", 3, true, "StartScreen", 0, 4, 1, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Index 1 is Emily's last playable level, so passing it loads FinalLevel. The second pass finds
// the story already complete and must leave newCompletedStory empty.
TEST_F(FlowTest, PassingTheLastLevelAgainDoesNotAnnounceTheStoryAgain) {
  open(Story::Emily, 1, "Emily5");
  gm->LevelPassed();
  ASSERT_TRUE(game.runUntilScene("FinalLevel"));
  ASSERT_EQ(gm->newCompletedStory, Story::Emily);
  gm->newCompletedStory.reset();  // the carousel has shown it
  open(Story::Emily, 1, "Emily5");
  gm->LevelPassed();
  ASSERT_TRUE(game.runUntilScene("FinalLevel"));
  EXPECT_FALSE(gm->newCompletedStory);
  EXPECT_EQ(gm->GetLastPlayedLevel(Story::Emily), 2);
}

TEST_F(FlowTest, TheLastStoryToCompleteLeavesFeedbackWaiting) {
  // Unlocking the last list index, size minus one, counts as completing a story. Emily alone is
  // left out, so her pass is the one that finishes the set.
  for (int i = 0; i < kStoryCount; ++i) {
    auto s = static_cast<Story>(i);
    if (s != Story::Emily) gm->SetLastUnlockedLevel(s, static_cast<int>(Strings::levels().at(s).size()) - 1);
  }
  open(Story::Emily, 1, "Emily5");
  EXPECT_FALSE(engine::preferences().hasKey(progress_keys::kFeedbackWaiting));
  gm->LevelPassed();
  // No frame runs between the pass and this read, so the mark must be stored inside LevelPassed; a
  // missing key would read as 0.
  EXPECT_EQ(engine::preferences().getInt(progress_keys::kFeedbackWaiting, 0), 1);
}

// --- Milestones and attribution ------------------------------------------------

struct MilestoneCase {
  const char* name;
  // The pass itself adds one, so 4 here asks about the milestone 5.
  int countBefore;
  int index;  // of Betty
  bool analytics, socialMilestone;
  const char* token;  // "" for none
};

class MilestoneCases : public FlowTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(MilestoneCases, TheNewCountPicksTheMilestoneAndTheIndexTheToken) {
  const MilestoneCase& c = GetParam();
  gm->totalLevelPlayedCounter(c.countBefore);
  open(Story::Betty, c.index, "Betty" + std::to_string(c.index));
  gm->LevelPassed();
  // A countBefore of 249 gives c_level_complete_250, which analytics must get and the social
  // service must not.
  std::string name = "c_level_complete_" + std::to_string(c.countBefore + 1);
  EXPECT_EQ(count(game.services().analytics->events, name), c.analytics ? 1 : 0);
  EXPECT_EQ(count(social(), name), c.socialMilestone ? 1 : 0);
  auto tokens = game.services().attribution->tokens;
  EXPECT_EQ(tokens, *c.token ? std::vector<std::string>{c.token} : std::vector<std::string>{});
}

// Count and index are varied apart: index 10 at the first pass sends a token without a milestone,
// index 20 at the twentieth pass sends both, and index 11 sends no token at any of its counts.
INSTANTIATE_TEST_SUITE_P(
    Events, MilestoneCases,
    ::testing::Values(MilestoneCase{"Fifth", 4, 11, true, true, ""},
                      MilestoneCase{"Hundredth", 99, 11, true, true, ""},
                      MilestoneCase{"TwoHundredFiftiethOnlyAnalytics", 249, 11, true, false, ""},
                      MilestoneCase{"ThreeHundredthOnlyAnalytics", 299, 21, true, false, ""},
                      MilestoneCase{"NoMilestone", 5, 11, false, false, ""},
                      MilestoneCase{"IndexTenWhateverTheCount", 0, 10, false, false, "gb8tol"},
                      MilestoneCase{"IndexTwentyAtTheTwentiethPass", 19, 20, true, true, "qp3hek"}),
    [](const auto& i) { return std::string(i.param.name); });

// --- The back key ------------------------------------------------------------

struct BackCase {
  const char* name;
  const char* scene;
  int popup;  // -1: none open
  const char* after;
  int quits;
};

class BackKeyCases : public FlowTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyCases, GoesWhereTheSceneSays) {
  const BackCase& c = GetParam();
  int quits = 0;
  GameManager::moveTaskToBack = [&quits] { ++quits; };
  // Tom2 is opened in every case, even those about a menu, so that index 2 is current and a menu
  // has a level to go back to.
  open(Story::Tom, 2, "Tom2");
  if (std::string(c.scene) != "Tom2") game.loadScene(c.scene);
  if (c.popup >= 0) popups->opened[static_cast<size_t>(c.popup)] = true;
  social().clear();

  game.input().backKey();
  game.advance(0.1);

  EXPECT_EQ(game.activeScene(), c.after);
  EXPECT_EQ(quits, c.quits);
  // Only OpenLevel(0) moves the index.
  bool toStart = std::string(c.after) == "StartScreen" && std::string(c.scene) != "StartScreen";
  // On the start screen itself the key quits and the index stays 2; 0 is expected only when the
  // key led there from another scene.
  EXPECT_EQ(gm->currentLevel(), toStart ? 0 : 2);
}

// An open popup keeps the scene and the index as they are, even on the start screen, where the key
// would otherwise quit.
INSTANTIATE_TEST_SUITE_P(
    SceneAndPopups, BackKeyCases,
    ::testing::Values(BackCase{"StartScreenOnlyQuits", "StartScreen", -1, "StartScreen", 1},
                      BackCase{"OtherGamesToSettings", "OtherGames", -1, "Settings", 0},
                      BackCase{"LevelRateToStart", "LevelRate", -1, "StartScreen", 0},
                      BackCase{"LevelToStart", "Tom2", -1, "StartScreen", 0},
                      BackCase{"SettingsReopensTheLevel", "Settings", -1, "Tom2", 0},
                      BackCase{"LevelsReopensTheLevel", "Levels", -1, "Tom2", 0},
                      BackCase{"NextLevelReopensTheLevel", "NextLevel", -1, "Tom2", 0},
                      BackCase{"FinalLevelReopensTheLevel", "FinalLevel", -1, "Tom2", 0},
                      BackCase{"HintPopupOpen", "Tom2", static_cast<int>(Popup::ShowHintPanel), "Tom2", 0},
                      BackCase{"Hint2PopupOpen", "Settings", static_cast<int>(Popup::ShowHint2Panel), "Settings", 0},
                      BackCase{"WatchAdPopupOpen", "StartScreen", static_cast<int>(Popup::WatchAdPanel), "StartScreen", 0},
                      BackCase{"GiftPopupOpen", "NextLevel", static_cast<int>(Popup::GiftPanel), "NextLevel", 0},
                      BackCase{"SkipPopupOpen", "Tom2", static_cast<int>(Popup::SkipLevelPanel), "Tom2", 0},
                      BackCase{"LanguagePopupOpen", "OtherGames", static_cast<int>(Popup::SelectLanguagePanel),
                               "OtherGames", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(FlowTest, BackKeyAtIndexZeroInAMenuOpensTheStartScreen) {
  gm->currentStory = Story::Tom;
  gm->currentLevel(0);
  game.loadScene("Settings");
  game.input().backKey();
  EXPECT_TRUE(game.runUntilScene("StartScreen"));
}

// --- Menu scenes ---------------------------------------------------------------

TEST_F(FlowTest, MenuScenesLoadInTheBackgroundAndTheRatingSceneSetsItsIndex) {
  gm->currentStory = Story::Tom;
  // OpenRateLevel comes last, because it sets the current and unlocked index to the 5 checked
  // after the loop.
  struct {
    void (GameManager::*call)();
    const char* scene;
  } calls[] = {{&GameManager::OpenSettingsPanel, "Settings"}, {&GameManager::OpenLevelsPanel, "Levels"},
               {&GameManager::OpenBonusScene, "BonusScreen"},  {&GameManager::OpenWheelScene, "WheelScreen"},
               {&GameManager::OpenRateLevel, "LevelRate"}};
  for (auto& c : calls) {
    std::string before = game.activeScene();
    (gm->*c.call)();
    EXPECT_EQ(game.activeScene(), before) << "never inside the call";
    EXPECT_TRUE(game.runUntilScene(c.scene)) << c.scene;
  }
  EXPECT_EQ(gm->currentLevel(), 5);
  EXPECT_EQ(gm->lastUnlockedLevel(), 5);
}

TEST_F(FlowTest, EverySceneChangeFirstStopsTheSoundsMarkedForIt) {
  auto clip = std::make_shared<engine::AudioClip>("long", "", 60.0);
  AudioManager& am = *AudioManager::instance();
  am.Play(clip, true);
  am.Play(clip, false);
  // Only the clip played with true is put in stopAuto, so one of the two sounds is listed.
  ASSERT_EQ(am.stopAuto.size(), 1u);
  GameManager::LoadSceneAsync("Settings");
  // No frame has run since the call, so the stopping must happen inside it, for the background
  // load as for the direct one below.
  EXPECT_TRUE(am.stopAuto.empty());
  am.Play(clip, true);
  GameManager::LoadScene("Levels");
  EXPECT_TRUE(am.stopAuto.empty());
}

TEST_F(FlowTest, QuitWithoutAFrontEndOnlyLogs) {
  // With no front end set, Quit must leave the game running: two frames later the scene is still
  // Loading.
  GameManager::Quit();
  game.frames(2);
  EXPECT_EQ(game.activeScene(), "Loading");
}

}  // namespace
