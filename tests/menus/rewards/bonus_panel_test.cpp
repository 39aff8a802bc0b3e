#include <gtest/gtest.h>

#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/prefs/store.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menus/menus_fixture.h"
#include "menus/rewards/bonus_panel.h"

namespace {

constexpr const char* kPacks = "Canvas/Panel/Packs";
constexpr const char* kCollect = "Canvas/Panel/CollectButton";
constexpr const char* kNoThanks = "Canvas/Panel/NoThanks";

std::string pack(int k) { return std::string(kPacks) + "/Pack" + std::to_string(k); }

TEST(BonusReward, ALaterVisitPaysByTheDrawnValue) {
  struct Case {
    float v;
    int coins;
  };
  // The values sit on both sides of each limit: 0.329 still pays 20 while 0.33 already pays 25,
  // and 0.659 pays 25 while 0.66 pays 30. A limit therefore belongs to the higher prize.
  for (Case c : {Case{0, 20}, Case{0.329f, 20}, Case{0.33f, 25}, Case{0.5f, 25}, Case{0.659f, 25}, Case{0.66f, 30},
                 Case{1, 30}})
    EXPECT_EQ(BonusPanel::RewardForDraw(c.v), c.coins) << c.v;
}

// The bonus screen reached from a level of Tom, in the shipped game.
class BonusTest : public menus_test::MenusTest {
 public:

  // Story and level are set after the start screen has loaded and before the bonus screen does, as
  // the screen later leads on from that level. The extra frame lets the new scene's components run
  // once before a test reads them.
  void openBonus(int level = 1) {
    game.loadScene("StartScreen");
    gm().currentStory = Story::Tom;
    gm().currentLevel(level);
    game.loadScene("BonusScreen");
    game.frames(1);
  }
  bool interactable(const std::string& path) { return component<engine::Button>(path).interactable(); }
  std::string amounts() {
    std::string out;
    for (int k = 1; k <= 3; ++k) out += (k > 1 ? " " : "") + text(pack(k) + "/Amount");
    return out;
  }
  // Picks pack k, watches the advert and collects.
  void pickWatchAndCollect(int k) {
    // The advert must be ready before the tap, because a pick without one locks the packs and
    // brings no collect button. The 2.6 s cover the wait until that button shows.
    game.services().adMediation->setAvailable(true);
    tap(pack(k));
    game.services().adMediation->finish(true);
    game.advance(2.6);
    tap(kCollect);
  }
};

TEST_F(BonusTest, TheFirstVisitPaysFiftyOnceAndLaterVisitsLess) {
  openBonus();
  EXPECT_EQ(amounts(), "x50 x50 x50");
  EXPECT_EQ(engine::preferences().getInt(BonusPanel::kBonusSceneClaimed), 1) << "stored when the visit starts";
  int coins = gm().coins();
  pickWatchAndCollect(2);
  EXPECT_FALSE(interactable(kCollect));
  // The second tap hits a button already locked; the balance must still have grown by 50 and not
  // 100.
  tap(kCollect);
  game.frames(2);
  EXPECT_EQ(gm().coins(), coins + 50) << "collect pays once";
  ASSERT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 2), 1.5)) << game.activeScene();

  for (int visit = 0; visit < 5; ++visit) {
    openBonus();
    std::string shownAmounts = amounts();
    EXPECT_TRUE(shownAmounts == "x20 x20 x20" || shownAmounts == "x25 x25 x25" || shownAmounts == "x30 x30 x30")
        << shownAmounts;
    coins = gm().coins();
    pickWatchAndCollect(1);
    game.frames(1);
    // Takes the two digits after the x, so "x25 x25 x25" gives 25. The drawn value is random,
    // hence the payment is compared with what the screen showed.
    EXPECT_EQ(gm().coins(), coins + std::stoi(shownAmounts.substr(1, 2)));
  }
}

TEST_F(BonusTest, AWatchedAdvertOpensThePickedPackAndShrinksTheOthers) {
  openBonus();
  game.services().adMediation->setAvailable(true);
  tap(pack(2));
  EXPECT_EQ(count("c_rewarded_bonus_screen"), 1);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(interactable(pack(k))) << k;
  game.services().adMediation->finish(true);
  game.frames(1);
  EXPECT_TRUE(component<engine::Animator>(pack(2)).isInState("clicked"));
  EXPECT_EQ(object(pack(2)).transform().siblingIndex(), 2) << "drawn on top";
  game.advance(0.6);
  // Both unpicked packs must have their animator off, and their scale must have reached zero.
  for (int k : {1, 3}) {
    EXPECT_FALSE(component<engine::Animator>(pack(k)).enabled()) << k;
    EXPECT_FLOAT_EQ(object(pack(k)).transform().localScale().x, 0) << k;
  }
  EXPECT_FALSE(shown(kCollect));
  game.advance(2);
  EXPECT_TRUE(shown(kCollect));
  game.advance(0.6);
  EXPECT_FLOAT_EQ(object(kCollect).transform().localScale().x, 1.5f);
  // The advert came within 2 s: the decline text never shows.
  EXPECT_FALSE(shown(kNoThanks));
}

TEST_F(BonusTest, TheDeclineTextShowsAfterTwoSecondsAndLeadsOn) {
  // Level 1 leads to level 2, but after the story's last level there is no next one and the start
  // screen follows.
  for (int level : {1, menus_test::lastLevel(Story::Tom)}) {
    openBonus(level);
    EXPECT_FALSE(shown(kNoThanks));
    game.advance(1.9);
    EXPECT_FALSE(shown(kNoThanks));
    game.advance(0.2);
    EXPECT_TRUE(shown(kNoThanks));
    // The text has only begun to fade in at 2.1 s, so its alpha is still low; half a second later
    // it is full.
    EXPECT_LT(component<engine::Label>(kNoThanks).color().a, 0.5f);
    game.advance(0.5);
    EXPECT_FLOAT_EQ(component<engine::Label>(kNoThanks).color().a, 1);
    int coins = gm().coins();
    tap(kNoThanks);
    ASSERT_TRUE(game.runUntilScene(level == 1 ? menus_test::levelScene(Story::Tom, 2) : "StartScreen")) << game.activeScene();
    EXPECT_EQ(gm().coins(), coins);
  }
}

TEST_F(BonusTest, APickWithoutAnAdvertLocksThePacksAndLeavesTheDecline) {
  openBonus();
  tap(pack(3));
  EXPECT_EQ(count("c_rewarded_bonus_screen"), 1);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(interactable(pack(k))) << k;
  game.advance(3);
  EXPECT_FALSE(shown(kCollect));
  EXPECT_TRUE(shown(kNoThanks));
}

TEST_F(BonusTest, TheScreenIsTheBonusPanelOfTheLinksOnlyWhileItIsThere) {
  openBonus();
  // The link holds the interface type, so the panel pointer is cast to that base before the two
  // addresses are compared.
  EXPECT_EQ(MenuLinks::current().bonusPanel.get(), static_cast<BonusPanelLink*>(BonusPanel::instance()));
  EXPECT_NE(BonusPanel::instance(), nullptr);
  game.loadScene("StartScreen");
  EXPECT_EQ(MenuLinks::current().bonusPanel.get(), nullptr);
  EXPECT_EQ(BonusPanel::instance(), nullptr);
}

}  // namespace
