// The level screen's popups: the hint, second hint, skip and watch-ad cards.
#include <functional>

#include "core/menu_links.h"
#include "engine/prefs/store.h"
#include "menus/level_ui/hint_panels.h"
#include "menus/level_ui/skip_level_panel.h"
#include "menus/rewards/watch_ad_panel.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;

constexpr const char* kChrome = "Canvas/LevelChrome/";
std::string chrome(const std::string& path) { return kChrome + path; }

class PopupsTest : public MenusTest {
 protected:
  void SetUp() override { openLevel(Story::Tom, 1); }
  // The card's offset from its resting place: zero when fully open, the popup's parked value when
  // closed.
  engine::Vec2 card(const std::string& popup) { return object(chrome(popup + "/Card")).transform().anchoredPosition(); }
};

struct PopupCase {
  const char* name;
  std::function<void(PopupsTest&)> open;
  // Each panel has its own static flag, so it is read through a function to get the value at the
  // moment of the check, not when the table was built.
  std::function<bool()> isOpened;
  // Where the card waits while closed. The two hints come in from opposite sides, the skip and
  // watch-ad cards along the vertical.
  engine::Vec2 parked;
};

TEST_F(PopupsTest, EachPopupSlidesInFromItsEdgeAndTheBackKeyClosesItButNotTheLevel) {
  const PopupCase cases[] = {
      {"ShowHintPanel", [](PopupsTest& t) { t.tap(chrome("BottomBar/HintButton")); },
       [] { return ShowHintPanel::isOpened.get(); }, {1040, 0}},
      {"ShowHint2Panel", [](PopupsTest& t) { t.tap(chrome("BottomBar/Hint2Button")); },
       [] { return ShowHint2Panel::isOpened.get(); }, {-1040, 0}},
      {"SkipLevelPanel", [](PopupsTest& t) { t.tap(chrome("BottomBar/SkipButton")); },
       [] { return SkipLevelPanel::isOpened.get(); }, {0, -1460}},
      {"WatchAdPanel", [](PopupsTest&) { MenuLinks::popupsLink().openWatchAdPanel(WatchAdSource::c_rewarded_shop_close); },
       [] { return WatchAdPanel::isOpened.get(); }, {0, -1460}},
  };
  // Enough for the whole loop: the second hint takes 15, and the skip card opens only with its
  // price of 20 in hand, though opening it takes nothing.
  gm().coins(100);
  // The second hint's button works once the first is bought.
  ShowHintPanel::instance()->alreadyOpened(true);
  // Gives the second hint's button a frame to take up the changed state before the loop taps it.
  game.frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(card(c.name), c.parked);
    EXPECT_FALSE(shown(chrome(std::string(c.name) + "/Bg")));
    c.open(*this);
    EXPECT_TRUE(c.isOpened());
    EXPECT_TRUE(GameManager::hintOrAdPanelOn());
    EXPECT_TRUE(shown(chrome(std::string(c.name) + "/Bg")));
    game.advance(0.4);
    EXPECT_NEAR(card(c.name).x, 0, 0.01);
    EXPECT_NEAR(card(c.name).y, 0, 0.01);

    // The flag and the background go off at once, while the card still needs its slide back; hence
    // the separate wait before its position is checked. The unchanged scene shows that the popup
    // used up the key press.
    back();
    EXPECT_FALSE(c.isOpened());
    EXPECT_FALSE(shown(chrome(std::string(c.name) + "/Bg")));
    game.advance(0.4);
    EXPECT_EQ(game.activeScene(), menus_test::levelScene(Story::Tom, 1));
    EXPECT_NEAR(card(c.name).x, c.parked.x, 0.01);
    EXPECT_NEAR(card(c.name).y, c.parked.y, 0.01);
  }
  // With every popup closed the back key leaves the level.
  back();
  EXPECT_TRUE(game.runUntilScene("StartScreen"));
}

TEST_F(PopupsTest, APopupLeftOpenWithItsSceneNoLongerHoldsTheBackKey) {
  tap(chrome("BottomBar/HintButton"));
  ASSERT_TRUE(ShowHintPanel::isOpened);
  // Leaves the level with the popup still open. The open flag is static and can outlive the scene;
  // if it stayed set, the back key on the next screen would go to a popup that no longer exists.
  GameManager::LoadScene("NextLevel");
  ASSERT_TRUE(game.runUntilScene("NextLevel"));
  EXPECT_FALSE(GameManager::hintOrAdPanelOn());
  back();
  EXPECT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 1)));
}

TEST_F(PopupsTest, TheCloseButtonClosesAPopup) {
  tap(chrome("BottomBar/HintButton"));
  game.advance(0.4);
  tap(chrome("ShowHintPanel/Card/CloseButton"));
  EXPECT_FALSE(ShowHintPanel::isOpened);
}

TEST_F(PopupsTest, AHintIsPaidOncePerLevelAndOpensFreeAfterwards) {
  EXPECT_EQ(gm().coins(), 50);
  tap(chrome("BottomBar/HintButton"));
  EXPECT_TRUE(ShowHintPanel::isOpened);
  EXPECT_EQ(gm().coins(), 40);
  EXPECT_EQ(text(chrome("TopBar/Coins/Amount")), "40");
  back();
  tap(chrome("BottomBar/HintButton"));
  EXPECT_TRUE(ShowHintPanel::isOpened);
  EXPECT_EQ(gm().coins(), 40);
  back();
  // The second hint costs 15, taking the balance from 40 to 25; it stays at 25 for the rest of the
  // test.
  tap(chrome("BottomBar/Hint2Button"));
  EXPECT_TRUE(ShowHint2Panel::isOpened);
  EXPECT_EQ(gm().coins(), 25);
  back();

  // A later visit to the same level: both bought, both free.
  GameManager::LoadScene(menus_test::levelScene(Story::Tom, 1));
  ASSERT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 1)));
  game.frames(1);
  tap(chrome("BottomBar/Hint2Button"));
  EXPECT_TRUE(ShowHint2Panel::isOpened);
  back();
  tap(chrome("BottomBar/HintButton"));
  EXPECT_TRUE(ShowHintPanel::isOpened);
  EXPECT_EQ(gm().coins(), 25);
  // Openings are logged, not purchases: the first hint was opened twice before the reload and once
  // after, the second once on each visit.
  EXPECT_EQ(count("Hint1_Tom_001"), 3);
  EXPECT_EQ(count("Hint2_Tom_001"), 2);

  // The next level's hints are not bought.
  back();
  gm().OpenLevel(2);
  ASSERT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 2)));
  game.frames(1);
  EXPECT_FALSE(ShowHintPanel::instance()->alreadyOpened());
  EXPECT_FALSE(component<engine::Button>(chrome("BottomBar/Hint2Button")).interactable());
}

TEST_F(PopupsTest, AnUnboughtHintNeedsItsPrice) {
  // One coin short and exactly enough: 9 is refused and left untouched, 10 pays the price down to
  // 0.
  const struct {
    int coins;
    bool opens;
    int after;
  } cases[] = {{9, false, 9}, {10, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    GameManager::LoadScene(menus_test::levelScene(Story::Tom, 1));
    ASSERT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 1)));
    game.frames(1);
    // Forgets any purchase saved for this level, since a bought hint would open free and the price
    // would not be tested.
    engine::preferences().deleteKey(menus_test::levelScene(Story::Tom, 1) + "hint1");
    gm().coins(c.coins);
    tap(chrome("BottomBar/HintButton"));
    EXPECT_EQ(ShowHintPanel::isOpened.get(), c.opens);
    EXPECT_EQ(gm().coins(), c.after);
    // The price label goes away only with a purchase; after a refusal it has to remain.
    EXPECT_EQ(shown(chrome("BottomBar/HintButton/Price")), !c.opens);
  }
}

TEST_F(PopupsTest, TheSkipIsPaidOnlyOnConfirmAndMovesToTheNextLevel) {
  gm().coins(19);
  tap(chrome("BottomBar/SkipButton"));
  EXPECT_FALSE(SkipLevelPanel::isOpened);
  // A press refused for lack of coins is not logged either.
  EXPECT_EQ(count("Skip_Tom_001"), 0);

  gm().coins(20);
  tap(chrome("BottomBar/SkipButton"));
  EXPECT_TRUE(SkipLevelPanel::isOpened);
  EXPECT_EQ(text(chrome("SkipLevelPanel/Card/SkipButton/Cost")), "X20");
  // Logged when the card opens, before anything is paid; backing out then leaves all 20 coins.
  EXPECT_EQ(count("Skip_Tom_001"), 1);
  back();
  EXPECT_EQ(gm().coins(), 20);

  tap(chrome("BottomBar/SkipButton"));
  game.advance(0.4);
  // Two quick confirms: one payment, one skip.
  auto& confirm = component<engine::Button>(chrome("SkipLevelPanel/Card/SkipButton"));
  // Both calls come without a frame between them and do not depend on the button being enabled, so
  // the first must already have closed the way for the second. A double skip would show as level 3
  // instead of 2.
  confirm.onClick().invoke();
  confirm.onClick().invoke();
  EXPECT_FALSE(SkipLevelPanel::isOpened);
  EXPECT_EQ(gm().coins(), 0);
  ASSERT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 2)));
  EXPECT_EQ(gm().currentLevel(), 2);
  EXPECT_TRUE(gm().IsLevelSkipped(1));
}

TEST_F(PopupsTest, TheWatchAdCardStartsAnAdvertForCoins) {
  game.services().adMediation->setAvailable(true);
  MenuLinks::popupsLink().openWatchAdPanel(WatchAdSource::c_rewarded_end_screen);
  game.advance(0.4);
  tap(chrome("WatchAdPanel/Card/WatchButton"));
  EXPECT_FALSE(WatchAdPanel::isOpened);
  // Checked right after the tap, without the 0.4 seconds allowed elsewhere for a slide: starting
  // the advert puts the card straight back in its parked place.
  EXPECT_EQ(card("WatchAdPanel"), (engine::Vec2{0, -1460}));
  EXPECT_EQ(count("c_rewarded_end_screen"), 1);
  game.services().adMediation->finish(true);
  game.frames(2);
  EXPECT_EQ(gm().coins(), 50 + GameManager::coinAdReward);
}

class TurkishPopupsTest : public MenusTest {
 public:
  // The language has to be in the options before the game is built, so a lambda called on the spot
  // prepares them for the base constructor.
  TurkishPopupsTest() : MenusTest([] {
    auto o = menus_test::shippedAssets();
    o.language = engine::SystemLanguage::Turkish;
    return o;
  }()) {}
};

TEST_F(TurkishPopupsTest, NoHintOrSkipEventOutsideEnglish) {
  openLevel(Story::Tom, 1);
  tap(chrome("BottomBar/HintButton"));
  EXPECT_TRUE(ShowHintPanel::isOpened);
  back();
  tap(chrome("BottomBar/SkipButton"));
  EXPECT_TRUE(SkipLevelPanel::isOpened);
  // Compares the start of each event name, so first and second hints are both covered, whatever
  // story and level follow. The popups did open above, so the silence is due to the language and
  // not to a refused press.
  for (const auto& e : game.services().analytics->events) {
    EXPECT_NE(e.rfind("Hint", 0), 0u) << e;
    EXPECT_NE(e.rfind("Skip", 0), 0u) << e;
  }
}

}  // namespace
