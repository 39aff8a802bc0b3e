/*
 * Walks a player from a level through settings into the shop and checks what the shop leaves
 * behind. Opening it sets the static flag shopOpenedShowAd; a coin purchase clears it, and
 * otherwise the level consumes it on return by showing the watch-ad popup. The shared helper keeps
 * the level's scene name so that cases can wait for it after Close. Further cases tie the
 * offerwall button to the wall's state and the follow rewards to the stored claim keys.
 */
#include "menus/services/shop_panel.h"

#include <gtest/gtest.h>

#include "engine/prefs/store.h"
#include "menus/menus_fixture.h"
#include "menus/rewards/watch_ad_panel.h"
#include "menus/services/offerwall_manager.h"

namespace {

class ShopTest : public menus_test::MenusTest {
 public:
  // From a level through the top bar's settings to the shop.
  void openShopFromLevel() {
    openLevel(Story::Tom, 1);
    // Must be read before the settings scene loads, as activeScene then names that one.
    level = game.activeScene();
    tap("SettingsButton");
    ASSERT_TRUE(game.runUntilScene("Settings"));
    game.frames(1);
    tap("Canvas/Panel/Shop");
    ASSERT_TRUE(game.runUntilScene("Shop")) << game.scenes().lastError();
    game.frames(1);
  }
  std::string level;
};

TEST_F(ShopTest, ClosingTheShopOffersTheWatchAdPopupInTheLevel) {
  openShopFromLevel();
  EXPECT_TRUE(ShopPanel::shopOpenedShowAd.get());
  tap("Canvas/Panel/Close");
  ASSERT_TRUE(game.runUntilScene(level));
  game.frames(2);
  EXPECT_TRUE(WatchAdPanel::isOpened.get());
  EXPECT_FALSE(ShopPanel::shopOpenedShowAd.get()) << "acted on once";
}

TEST_F(ShopTest, CoinsBoughtInTheShopClearTheOffer) {
  openShopFromLevel();
  int coins = gm().coins();
  component<ShopPanel>("Canvas/Panel").PurchaseCoins(100);
  EXPECT_EQ(gm().coins(), coins + 100);
  EXPECT_FALSE(ShopPanel::shopOpenedShowAd.get());
  tap("Canvas/Panel/Close");
  ASSERT_TRUE(game.runUntilScene(level));
  game.frames(2);
  EXPECT_FALSE(WatchAdPanel::isOpened.get());
}

TEST_F(ShopTest, TheOfferwallButtonWaitsForTheWall) {
  auto& wall = *game.services().offerwall;
  openShopFromLevel();
  auto& button = component<engine::Button>("Canvas/Panel/Offerwall");
  EXPECT_FALSE(button.interactable());
  wall.connect(true);
  // A connection alone is not enough; the placement must also have something ready.
  EXPECT_FALSE(button.interactable());
  wall.makeReady(OfferwallManager::offerwallPlacement());
  EXPECT_TRUE(button.interactable());
  tap("Canvas/Panel/Offerwall");
  EXPECT_EQ(wall.shows, 1);
}

TEST_F(ShopTest, TheFollowRewardsAreTheSettingsOnes) {
  // Set before the shop opens, so the badge is already hidden when first seen.
  engine::preferences().setInt("facebookClaimed", 1);
  openShopFromLevel();
  EXPECT_FALSE(shown("Canvas/Panel/LikeUs/FacebookBonus"));
  EXPECT_TRUE(shown("Canvas/Panel/FollowUs/InstagramBonus"));
  int coins = gm().coins();
  tap("Canvas/Panel/LikeUs");
  game.pause(true);
  game.pause(false);
  EXPECT_EQ(gm().coins(), coins) << "already given on the settings screen";
  tap("Canvas/Panel/FollowUs");
  game.pause(true);
  game.pause(false);
  EXPECT_EQ(gm().coins(), coins + 50);
  EXPECT_FALSE(shown("Canvas/Panel/FollowUs/InstagramBonus"));
}

}  // namespace
