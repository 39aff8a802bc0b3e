/*
 * Follows the Next button of the level-complete screen to each scene it can lead to, and checks
 * the coins offered there. A press first raises bonusCounter; the rating, the wheel or the bonus
 * may then come before the next level, depending on that count, the level, the language and
 * whether an advert is ready. The route table covers those choices one at a time. Other tests
 * cover absent scenes, repeated presses during a load, the advert and share rewards, and a whole
 * story played through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "menus/level_ui/next_level_panel.h"
#include "menus/menus_fixture.h"

namespace {

constexpr const char* kNext = "Canvas/Panel/NextButton";

// The level-complete screen reached from a level of a story, with the
// harness's lists and its stand-ins for the rating, bonus and wheel scenes.
class NextLevelTest : public menus_test::MenusTest {
 public:
  // Records only what is handed out as a share; other kinds of external opening are ignored, so
  // the size of shared is the number of shares.
  explicit NextLevelTest(harness::GameOptions o = {}) : MenusTest(std::move(o)) {
    engine::urlOpener().setFocusHandler([this](const engine::ExternalOpen& e) {
      if (e.kind == engine::ExternalOpen::Kind::Share) shared.push_back(e.target);
    });
  }
  // Sets the finished level directly instead of winning it. The level passed is the one just
  // completed, so a press of Next moves on to level + 1.
  void openNextLevel(Story story, int level) {
    game.loadScene("StartScreen");
    gm().currentStory = story;
    gm().currentLevel(level);
    game.loadScene("NextLevel");
    game.frames(1);
  }
  // Stands for the player leaving for another app and returning. The share reward is checked after
  // such a return, not right after the tap.
  void goAwayAndBack() {
    game.pause(true);
    game.pause(false);
  }
  std::vector<std::string> shared;
};

struct RouteCase {
  const char* name;
  Story story;
  int level;
  // The count before the press; the route depends on the value one higher. In the cases 0 and 6
  // lead to the wheel, 3 and 9 to the bonus, while 4 and the negative counts lead to neither. So 5
  // becomes 6 and spins the wheel.
  int counterBefore;
  // Without an advert neither wheel nor bonus is shown and the press goes on to the level; the
  // rating does not depend on it.
  bool advertReady;
  // Hindi and Traditional Chinese get the bonus where the other languages tested get the wheel.
  Language language;
  // Whether the player has already rated. If so the rating is passed over and the count decides,
  // as in RatedOnceNoMore, where 2 becomes 3 and gives the bonus.
  bool rateShown;
  const char* scene;
};

class NextLevelRouteTest : public NextLevelTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(NextLevelRouteTest, NextGoesWhereTheCountLeads) {
  const RouteCase& c = GetParam();
  if (c.rateShown) engine::preferences().setInt("rate_shown", 1);
  game.services().adMediation->setAvailable(c.advertReady);
  openNextLevel(c.story, c.level);
  if (c.language != Language::EN) {
    // Switched with the screen already open, so the route has to follow the language in force at
    // the press.
    ASSERT_TRUE(Strings::curLang(c.language));
  }
  // Set last, just before the press, so that nothing done while opening the screen can shift the
  // count under test.
  gm().bonusCounter = c.counterBefore;
  tap(kNext);
  EXPECT_EQ(gm().bonusCounter, c.counterBefore + 1);
  ASSERT_TRUE(game.runUntilScene(c.scene)) << game.activeScene() << ": " << game.scenes().lastError();
}

// Tom's list holds levels 1 to 3; Betty's 1 to 21; the rating follows level 4.
INSTANTIATE_TEST_SUITE_P(
    Routes, NextLevelRouteTest,
    ::testing::Values(
        RouteCase{"FirstPressOfARunGoesOn", Story::Tom, 1, -2, true, Language::EN, false, "Tom2"},
        RouteCase{"SecondPressSpinsTheWheel", Story::Tom, 1, -1, true, Language::EN, false, "WheelScreen"},
        RouteCase{"NoWheelInHindi", Story::Tom, 1, -1, true, Language::HI, false, "BonusScreen"},
        RouteCase{"NoWheelInTraditionalChinese", Story::Tom, 1, 5, true, Language::CNT, false, "BonusScreen"},
        RouteCase{"WheelInSimplifiedChinese", Story::Tom, 1, 5, true, Language::CNS, false, "WheelScreen"},
        RouteCase{"NoAdvertNoWheel", Story::Tom, 1, -1, false, Language::EN, false, "Tom2"},
        RouteCase{"ThreeIsTheBonus", Story::Tom, 1, 2, true, Language::EN, false, "BonusScreen"},
        RouteCase{"NoAdvertNoBonus", Story::Tom, 1, 2, false, Language::EN, false, "Tom2"},
        RouteCase{"NineIsTheBonus", Story::Tom, 2, 8, true, Language::EN, false, "BonusScreen"},
        RouteCase{"FourIsNothing", Story::Tom, 2, 3, true, Language::EN, false, "Tom3"},
        RouteCase{"SixIsTheWheel", Story::Tom, 2, 5, true, Language::EN, false, "WheelScreen"},
        RouteCase{"BelowZeroNothingIsDue", Story::Tom, 1, -4, true, Language::EN, false, "Tom2"},
        RouteCase{"LastLevelToTheStart", Story::Tom, 3, -2, true, Language::EN, false, "StartScreen"},
        RouteCase{"LastLevelStillSpins", Story::Tom, 3, -1, true, Language::EN, false, "WheelScreen"},
        RouteCase{"RatingBeforeTheBonus", Story::Betty, 4, 2, true, Language::EN, false, "LevelRate"},
        RouteCase{"RatingWithoutAdvert", Story::Betty, 4, -2, false, Language::EN, false, "LevelRate"},
        RouteCase{"RatedOnceNoMore", Story::Betty, 4, 2, true, Language::EN, true, "BonusScreen"},
        RouteCase{"RatingOnlyAtItsLevel", Story::Betty, 5, 2, true, Language::EN, false, "BonusScreen"}),
    [](const ::testing::TestParamInfo<RouteCase>& p) { return std::string(p.param.name); });

TEST_F(NextLevelTest, TheRatingSceneComesBeforeTheLevelAfterIt) {
  openNextLevel(Story::Betty, 4);
  tap(kNext);
  ASSERT_TRUE(game.runUntilScene("LevelRate"));
  // The level has already advanced from 4 to 5 while the rating is on screen, so the rating scene
  // has only to open the current level and must not advance it again.
  EXPECT_EQ(gm().currentLevel(), 5);
}

class NextLevelShippedTest : public NextLevelTest {
 public:
  // Uses the shipped level lists alone, without the harness's default asset layers.
  NextLevelShippedTest() : NextLevelTest(menus_test::shippedAssets()) {}
};

// A build without the rating, bonus or wheel scene: the press goes on to the
// next level instead of stranding the player.
TEST_F(NextLevelShippedTest, AScreenThatIsNotShippedGoesOnToTheNextLevel) {
  // The remove call returns false when there is no such file, so the assertion also proves that
  // each scene was there to take away.
  for (const char* scene : {"LevelRate", "BonusScreen", "WheelScreen"})
    ASSERT_TRUE(std::filesystem::remove(game.assetsFolder() / "scenes" / (std::string(scene) + ".json"))) << scene;
  game.services().adMediation->setAvailable(true);
  // The two counts that would be diverted: -1 becomes 0, due for the wheel, and 2 becomes 3, due
  // for the bonus. An advert is ready, so only the absent scene sends the press on to level 2.
  for (int counter : {-1, 2}) {
    openNextLevel(Story::Tom, 1);
    gm().bonusCounter = counter;
    tap(kNext);
    EXPECT_EQ(gm().currentLevel(), 2) << counter;
    EXPECT_TRUE(game.runUntilScene(gm().currentLevelLocal())) << counter << ": " << game.activeScene();
  }
  // The same for the rating, which needs its own level rather than a count.
  openNextLevel(Story::Tom, MenuLinks::remote().rateAfterLevel());
  tap(kNext);
  EXPECT_EQ(gm().currentLevel(), MenuLinks::remote().rateAfterLevel() + 1);
  EXPECT_TRUE(game.runUntilScene(gm().currentLevelLocal())) << game.activeScene();
}

TEST_F(NextLevelTest, NextAdvancesOnceWhileTheNextSceneLoads) {
  openNextLevel(Story::Tom, 1);
  // The press makes this -1, where nothing is due, so Next heads straight for Tom2.
  gm().bonusCounter = -2;
  // Keeps the next scene from arriving, so the old screen stays alive long enough to be pressed
  // again.
  game.scenes().holdBackgroundLoads(true);
  tap(kNext);
  auto& next = component<engine::Button>(kNext);
  EXPECT_FALSE(next.interactable());
  // A trip away and back while the old screen runs on frees nothing.
  goAwayAndBack();
  EXPECT_FALSE(next.interactable());
  // Invoking the event and calling the method both go round the disabled button, so the panel
  // itself has to refuse a second advance. The count stays at -1 and the level ends at 2, not 4.
  next.onClick().invoke();
  component<NextLevelPanel>("Canvas/Panel").GoToNextLevel();
  EXPECT_EQ(gm().bonusCounter, -1);
  game.scenes().holdBackgroundLoads(false);
  ASSERT_TRUE(game.runUntilScene("Tom2"));
  EXPECT_EQ(gm().currentLevel(), 2);
}

TEST_F(NextLevelShippedTest, TheScreenOffersCoinsForAnAdvertAndSharingOnce) {
  game.services().adMediation->setAvailable(true);
  openNextLevel(Story::Tom, 1);
  EXPECT_EQ(text("Canvas/Panel/AdButton/Amount"), "<size=50%>+</size>20");
  EXPECT_TRUE(shown("Canvas/Panel/ShareButton/ShareBonus"));
  int coins = gm().coins();

  tap("Canvas/Panel/AdButton");
  EXPECT_EQ(count("c_rewarded_end_screen"), 1);
  game.services().adMediation->finish(true);
  game.frames(2);
  EXPECT_EQ(gm().coins(), coins + GameManager::coinAdReward);
  // Taken again after the advert's reward, so that the share's 25 coins are measured alone.
  coins = gm().coins();

  // Both rounds share and return, and both are recorded and logged, but only the first is paid.
  for (int i = 0; i < 2; ++i) {
    tap("Canvas/Panel/ShareButton");
    goAwayAndBack();
  }
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_NE(shared[0].find("https://example.invalid/get/tanglewit2"), std::string::npos) << shared[0];
  EXPECT_EQ(count("c_share_end_level"), 2);
  EXPECT_EQ(gm().coins(), coins + 25) << "the share pays once";
  // The claim is kept in the preferences, which is how the later screen below knows to hide the
  // badge.
  EXPECT_EQ(engine::preferences().getInt("shareClaimed"), 1);
  EXPECT_FALSE(shown("Canvas/Panel/ShareButton/ShareBonus"));

  // A later screen shows the badge hidden; a return without a share pays nothing.
  openNextLevel(Story::Tom, 2);
  EXPECT_FALSE(shown("Canvas/Panel/ShareButton/ShareBonus"));
  goAwayAndBack();
  EXPECT_EQ(gm().coins(), coins + 25);
}

TEST_F(NextLevelTest, AWonLevelShowsTheScreenAndNextPlaysOn) {
  // Needed for the wheel: without a ready advert the second press of Next would go straight to
  // Tom3.
  game.services().adMediation->setAvailable(true);
  openLevel(Story::Tom, 1);
  tap("Canvas/Level/Solve");
  ASSERT_TRUE(game.runUntilScene("NextLevel")) << game.activeScene();
  game.frames(1);
  tap(kNext);
  ASSERT_TRUE(game.runUntilScene("Tom2")) << game.activeScene();
  game.frames(1);
  tap("Canvas/Level/Solve");
  ASSERT_TRUE(game.runUntilScene("NextLevel"));
  game.frames(1);
  tap(kNext);
  ASSERT_TRUE(game.runUntilScene("WheelScreen")) << "the second press of a run with an advert ready";
  game.frames(1);

  // A spin for an advert; with no advert left the prize leads on.
  tap("Canvas/Panel/SpinButton");
  game.services().adMediation->finish(true);
  ASSERT_TRUE(game.runUntilScene("Tom3", 10)) << game.activeScene();
  EXPECT_EQ(gm().currentLevel(), 3);
  int prizes = 0;
  // Searching backwards from position 0 finds the text only at the very start, so this adds one
  // for each event beginning with c_spinwheel_. One spin must log one prize.
  for (const auto& e : game.services().analytics->events) prizes += e.rfind("c_spinwheel_", 0) == 0;
  EXPECT_EQ(prizes, 1);

  // Tom's last level ends the story: the end screen, then the start screen.
  game.frames(1);
  tap("Canvas/Level/Solve");
  ASSERT_TRUE(game.runUntilScene("FinalLevel")) << game.activeScene();
  game.frames(1);
  EXPECT_EQ(engine::preferences().getInt("game_completed"), 1);
  tap(kNext);
  EXPECT_TRUE(game.runUntilScene("StartScreen")) << game.activeScene();
  // Three presses of Next, the one on FinalLevel included, end at 1. The run therefore began at -2
  // and its second press reached 0, the wheel's count.
  EXPECT_EQ(gm().bonusCounter, 1);

  openLevel(Story::Emily, 1);
  tap("Canvas/Level/Solve");
  EXPECT_TRUE(game.runUntilScene("FinalLevel")) << "Emily's only level is her last";
}

}  // namespace
