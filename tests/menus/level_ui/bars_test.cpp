// The level screen's top and bottom bars.
#include "menus/level_ui/hint_panels.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;

std::string chrome(const std::string& path) { return "Canvas/LevelChrome/" + path; }

class BarsTest : public MenusTest {
 protected:
  // Each test begins on Tom's level 1 with its first frame already run, so the game clock is one
  // step past the moment the bars started; the subtraction takes that step back.
  void SetUp() override {
    openLevel(Story::Tom, 1);
    // The bars started one frame ago.
    started = game.ctx().time().time - harness::Game::kStep;
  }
  // Runs until seconds after the bars started.
  void until(double seconds) { game.advance(started + seconds - game.ctx().time().time); }
  // Game time in seconds from which until counts. Its targets are absolute, so time spent on taps
  // between two calls does not push the later checks off schedule.
  double started = 0;
  float scaleOf(const std::string& path) { return object(chrome(path)).transform().localScale().x; }
};

TEST_F(BarsTest, TheTopBarsButtonsLeaveTheLevel) {
  // Settings has to stay last: the back press after the loop acts on whatever scene the final case
  // leaves open, and from StartScreen it would not lead back to the level.
  const struct {
    const char* button;
    const char* scene;
  } cases[] = {{"HomeButton", "StartScreen"}, {"LevelsButton", "Levels"}, {"SettingsButton", "Settings"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The tap of the previous case left the level, so each case opens it again.
    openLevel(Story::Tom, 1);
    tap(chrome(std::string("TopBar/") + c.button));
    EXPECT_TRUE(game.runUntilScene(c.scene));
  }
  // Settings and level select give the level back on the back key.
  back();
  EXPECT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 1)));
}

TEST_F(BarsTest, TheTopBarsWatchAdButtonIsTheEmptyShopHook) {
  tap(chrome("TopBar/WatchAdButton"));
  game.frames(5);
  EXPECT_EQ(game.activeScene(), menus_test::levelScene(Story::Tom, 1));
  EXPECT_EQ(gm().coins(), 50);
}

TEST_F(BarsTest, PricesShowAndTheSecondHintWaitsForTheFirst) {
  EXPECT_EQ(text(chrome("BottomBar/HintButton/Price")), "10");
  EXPECT_EQ(text(chrome("BottomBar/Hint2Button/Price")), "15");
  EXPECT_EQ(text(chrome("BottomBar/AdButton/Price")), "20");
  EXPECT_EQ(text(chrome("BottomBar/SkipButton/Price")), "20");
  auto& hint2 = component<engine::Button>(chrome("BottomBar/Hint2Button"));
  EXPECT_FALSE(hint2.interactable());
  // A tap on the disabled button must not open the popup either, whatever the balance of 50 could
  // pay for.
  tap(chrome("BottomBar/Hint2Button"));
  EXPECT_FALSE(ShowHint2Panel::isOpened);

  // This tap buys the first hint, which is what unlocks the second. Its popup is still open during
  // the checks below; shown asks only whether an object is active, not whether something covers
  // it.
  tap(chrome("BottomBar/HintButton"));
  EXPECT_TRUE(hint2.interactable());
  EXPECT_FALSE(shown(chrome("BottomBar/HintButton/Price")));
  EXPECT_FALSE(shown(chrome("BottomBar/HintButton/Coin")));
  EXPECT_TRUE(shown(chrome("BottomBar/Hint2Button/Price")));
}

TEST_F(BarsTest, TheAdButtonAsksForAnAdvertAndLogsItsSource) {
  // No advert has been made available yet: the press is logged all the same, but the balance stays
  // at 50.
  tap(chrome("BottomBar/AdButton"));
  EXPECT_EQ(count("c_rewarded_play_screen"), 1);
  EXPECT_EQ(gm().coins(), 50);

  game.services().adMediation->setAvailable(true);
  tap(chrome("BottomBar/AdButton"));
  game.services().adMediation->finish(true);
  // The reward is checked two frames after the advert ends: 50 + 20 = 70, in the balance and on
  // the label.
  game.frames(2);
  EXPECT_EQ(count("c_rewarded_play_screen"), 2);
  EXPECT_EQ(gm().coins(), 70);
  EXPECT_EQ(text(chrome("TopBar/Coins/Amount")), "70");
}

TEST_F(BarsTest, TheCoinLabelFollowsTheBalance) {
  EXPECT_EQ(text(chrome("TopBar/Coins/Amount")), "50");
  for (int coins : {123, 0, 7}) {
    gm().coins(coins);
    EXPECT_EQ(text(chrome("TopBar/Coins/Amount")), std::to_string(coins));
  }
  // A change event for another key must not disturb the label, which keeps the 7 from the loop's
  // last pass.
  gm().DataChangedEvent.invoke("other");
  EXPECT_EQ(text(chrome("TopBar/Coins/Amount")), "7");
}

TEST_F(BarsTest, TheNextUsefulHintAndTheSkipBounce) {
  // The first wait comes before the first bounce.
  until(14.9);
  EXPECT_FLOAT_EQ(scaleOf("BottomBar/HintButton"), 1);
  until(15.25);
  EXPECT_GT(scaleOf("BottomBar/HintButton"), 1.05f);
  EXPECT_FLOAT_EQ(scaleOf("BottomBar/Hint2Button"), 1);
  until(16.1);
  EXPECT_NEAR(scaleOf("BottomBar/HintButton"), 1, 1e-4);

  // Once the first hint is bought the second one bounces instead.
  tap(chrome("BottomBar/HintButton"));
  // Closes the popup that the purchase opened, so that the bar is clear when the next bounce falls
  // due at about 30 seconds.
  back();
  until(30.25);
  EXPECT_NEAR(scaleOf("BottomBar/HintButton"), 1, 1e-4);
  EXPECT_GT(scaleOf("BottomBar/Hint2Button"), 1.05f);

  EXPECT_FLOAT_EQ(scaleOf("BottomBar/SkipButton"), 1);
  // The skip button has a far longer wait than the hints: still at rest after 30 seconds, swelling
  // just past 120 and back to size within about a second.
  until(120.25);
  EXPECT_GT(scaleOf("BottomBar/SkipButton"), 1.05f);
  until(121.1);
  EXPECT_NEAR(scaleOf("BottomBar/SkipButton"), 1, 1e-4);
}

}  // namespace
