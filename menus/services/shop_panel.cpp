/*
 * Runs the shop screen: its offerwall button, its social rewards and its coin purchases. Start
 * sets up the badges and the button, which waits for the offerwall's ready event if no content is
 * there yet. The social buttons only open a page; the reward is handled in OnApplicationPause when
 * the player returns.
 */
#include "menus/services/shop_panel.h"

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "menus/menu_support.h"
#include "menus/services/offerwall_manager.h"
#include "menus/settings/social_rewards.h"

engine::ContextStatic<bool> ShopPanel::shopOpenedShowAd{false};

void ShopPanel::Start() {
  social_rewards::hideClaimedBadge(social_rewards::kFacebookClaimed, facebookBonusIcon);
  social_rewards::hideClaimedBadge(social_rewards::kInstagramClaimed, instagramkBonusIcon);
  // Set as soon as the shop opens; PurchaseCoins clears it again, so a player who bought coins is
  // not offered the ad popup.
  shopOpenedShowAd = true;
  if (engine::Button* b = offerwallButton.get()) {
    bool ready = OfferwallManager::IsOfferwallReady();
    b->setInteractable(ready);
    if (!ready) {
      // The listener holds a handle and not the raw pointer, and tests it, because the button may
      // be gone by the time content is ready.
      engine::Handle<engine::Button> button = offerwallButton;
      ExtensionMethods::AddListenerOnce(OfferwallManager::OnOfferwallReady(), engine::ListenerKey::of(this, 1),
                                        [button] {
                                          if (button) button->setInteractable(true);
                                        },
                                        this);
    }
    b->onClick().addListener(this, &ShopPanel::ShowOfferwall);
  }
}

void ShopPanel::ShowOfferwall() { OfferwallManager::ShowOfferwall(); }

void ShopPanel::PlayClickSound() { menu_support::playSound(SoundType::buttonClick); }

void ShopPanel::Close() {
  menu_support::playSound(SoundType::buttonClick);
  if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel());
}

void ShopPanel::OpenFacebook() { social_rewards::openSocialPage(*this, leftApp, faceClicked); }

void ShopPanel::OpenInstagram() { social_rewards::openPhotoProfile(*this, leftApp, instaClicked); }

void ShopPanel::PurchaseCoins(int coins) {
  if (GameManager* gm = GameManager::instance()) gm->coins(gm->coins() + coins);
  shopOpenedShowAd = false;
}

void ShopPanel::OnApplicationPause(bool pause) {
  leftApp = true;
  // Leaving only records leftApp; the claims are looked at on the way back, with the flags that
  // tell which page was clicked.
  if (pause) return;
  using namespace social_rewards;
  payFirst({{faceClicked, kPageCoins, kFacebookClaimed, facebookBonusIcon},
            {instaClicked, kPageCoins, kInstagramClaimed, instagramkBonusIcon}});
}
