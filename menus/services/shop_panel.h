#pragma once

#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"

// The shop screen: the offerwall's button, the two social-follow rewards
// (shared with the settings screen) and a close that offers the watch-ad
// popup in the level it returns to.
class ShopPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> offerwallButton;
  engine::Handle<engine::GameObject> facebookBonusIcon;
  engine::Handle<engine::GameObject> instagramkBonusIcon;
  // Set while the player comes from the shop: the next opened level offers
  // the watch-ad popup. The scene flow reads and clears it.
  static engine::ContextStatic<bool> shopOpenedShowAd;
  bool faceClicked = false;
  bool instaClicked = false;
  bool leftApp = false;

  void Start() override;
  void OnApplicationPause(bool pause) override;

  void ShowOfferwall();
  void PlayClickSound();
  void Close();
  void OpenFacebook();
  void OpenInstagram();
  // Bound to the shop's coin buttons.
  void PurchaseCoins(int coins);
};
