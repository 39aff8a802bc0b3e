/*
 * Plays the rating scene from the Next press that opens it to the level that follows. The fixture
 * moves the rating to level 9 and records the addresses the game opens, so a test can tell whether
 * a submit led to the store page. The parameterized cases tap stars, submit, and check the page,
 * the saved rate_shown key, the closing effect and the next level. Two further tests cover being
 * asked again after a low rating and refusing a malformed package id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager/game_manager.h"
#include "core/menu_links.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/level_ui/level_rate.h"
#include "menus/menus_fixture.h"
#include "menus/services/remote_config_controller.h"

namespace {

constexpr const char* kSubmit = "Canvas/Panel/SubmitButton";
constexpr const char* kNext = "Canvas/Panel/NextButton";

std::string star(int n) { return "Canvas/Panel/Stars/Star" + std::to_string(n); }

// The rating scene as the level-complete screen opens it after Betty's
// level 9 (the rating level as remote configuration sets it, so that the
// level after it has a scene), with the pages the game opens recorded.
class LevelRateTest : public menus_test::MenusTest {
 public:
  // Passes the harness's default options instead of the base fixture's own default, which empties
  // assetLayers.
  LevelRateTest() : MenusTest(harness::GameOptions{}) {
    RemoteConfigController::rateAfterLevel() = 9;
    // Replaces the real launcher, so no page leaves the test. Only the last argument is kept, and
    // returning true reports the launch as done.
    engine::urlOpener().setLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
  }
  // Reaches the rating through the Next button, which has already moved the current level from 9
  // to 10 when LevelRate appears. The assertion inside ends only this helper, not the calling
  // test, but still marks that test as failed.
  void openRating() {
    game.loadScene("StartScreen");
    gm().currentStory = Story::Betty;
    gm().currentLevel(MenuLinks::remote().rateAfterLevel());
    game.loadScene("NextLevel");
    game.frames(1);
    tap(kNext);
    ASSERT_TRUE(game.runUntilScene("LevelRate"));
    game.frames(1);
  }
  // Draws the five stars as text, a full one as '*' and any other as '.', so a rating of four
  // reads "****.".
  std::string stars() {
    std::string out;
    for (int n = 1; n <= 5; ++n) out += component<engine::Image>(star(n)).sprite() == "star_full" ? '*' : '.';
    return out;
  }
  std::vector<std::string> opened;
};

struct RateCase {
  const char* name;
  std::vector<int> taps;  // stars tapped in order, 1-based
  const char* shown;
  // True when the submit must both open the store page and save rate_shown; the cases put the
  // limit between three and four stars.
  bool rated;
};

class LevelRateCaseTest : public LevelRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(LevelRateCaseTest, FourStarsOrMoreOpenTheStorePage) {
  const RateCase& c = GetParam();
  openRating();
  EXPECT_EQ(stars(), ".....");
  // The last tap decides and can lower the rating: 5 then 2 leaves "**...", which counts as two
  // stars and opens nothing.
  for (int n : c.taps) tap(star(n));
  EXPECT_EQ(stars(), c.shown);
  tap(kSubmit);
  EXPECT_FALSE(component<engine::Button>(kSubmit).interactable());
  EXPECT_EQ(engine::preferences().hasKey("rate_shown"), c.rated);
  if (c.rated)
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=invalid.example.tanglewit2"});
  else
    EXPECT_TRUE(opened.empty());
  // The thank-you effect over the middle star, then the level after the rating level.
  game.frames(1);
  engine::GameObject& effect = object("Canvas/Panel/RateEffect");
  EXPECT_NEAR(effect.transform().position().x, object(star(3)).transform().position().x, 0.01f);
  // Brackets the pause after submitting: the scene is still there after 1.4 seconds and must be
  // leaving after 1.6.
  game.advance(1.4);
  EXPECT_EQ(game.activeScene(), "LevelRate");
  game.advance(0.2);
  ASSERT_TRUE(game.runUntilScene(gm().currentLevelLocal(), 1)) << game.activeScene();
  EXPECT_EQ(gm().currentLevel(), MenuLinks::remote().rateAfterLevel() + 1);
}

INSTANTIATE_TEST_SUITE_P(Stars, LevelRateCaseTest,
                         ::testing::Values(RateCase{"None", {}, ".....", false},
                                           RateCase{"Two", {2}, "**...", false},
                                           RateCase{"Three", {3}, "***..", false},
                                           RateCase{"Four", {4}, "****.", true},
                                           RateCase{"Five", {5}, "*****", true},
                                           RateCase{"FiveThenTwo", {5, 2}, "**...", false},
                                           RateCase{"OneThenFour", {1, 4}, "****.", true}),
                         [](const ::testing::TestParamInfo<RateCase>& p) { return std::string(p.param.name); });

TEST_F(LevelRateTest, ARatingBelowFourIsAskedAgainAndFourIsNot) {
  openRating();
  tap(star(3));
  tap(kSubmit);
  game.advance(1.6);
  // The helper asserts that LevelRate appears, so this second call is itself the check that three
  // stars did not end the asking.
  openRating();
  tap(star(4));
  tap(kSubmit);
  game.advance(1.6);
  // Repeats the steps of openRating by hand, because that helper insists on LevelRate and here
  // Next must go straight to Betty10.
  game.loadScene("StartScreen");
  gm().currentStory = Story::Betty;
  gm().currentLevel(9);
  game.loadScene("NextLevel");
  game.frames(1);
  tap(kNext);
  ASSERT_TRUE(game.runUntilScene("Betty10")) << game.activeScene();
}

TEST(LevelRateStorePage, APackageIdThatIsNoStoreIdOpensNoPage) {
  harness::Game game;
  engine::Settings s = engine::settings();
  EXPECT_EQ(LevelRate::ownStorePage(), "market://details?id=invalid.example.tanglewit2");
  // Among the rejected ids are a single word with no dot, one whose '&' would add a parameter to
  // the address, one with a space and one shaped like a path. Only packageId changes in the copied
  // settings; the rest stay as the harness set them.
  for (const char* bad : {"", "invalid", "invalid.example.x&y=1", "a b.c", "../x.y"}) {
    s.packageId = bad;
    engine::setSettings(s);
    EXPECT_EQ(LevelRate::ownStorePage(), "") << bad;
  }
}

}  // namespace
