/*
 * Joins the services to the rest of the game in two separate ways. registerServiceTypes tells the
 * type registry which components, fields and methods can be reached by name. installServiceLinks
 * fills the core's MenuLinks with objects whose virtual calls lead to the controllers, so the core
 * needs only the link interfaces. The adapters here hold no data of their own and pass each call
 * straight to static functions.
 */
#include "menus/services/register_service_types.h"

#include <memory>

#include "core/menu_links.h"
#include "engine/reflect/type_registry.h"
#include "menus/services/gdpr_manager.h"
#include "menus/services/notification_controller.h"
#include "menus/services/offerwall_manager.h"
#include "menus/services/remote_config_controller.h"
#include "menus/services/shop_panel.h"
#include "menus/settings/settings_panel.h"

namespace {

class NotificationControllerService : public NotificationControllerLink {
 public:
  void Init() override { NotificationController::Init(); }
  void SetNotification() override { NotificationController::SetNotification(); }
  void SetBulbGiftNotification() override { NotificationController::SetBulbGiftNotification(); }
  std::optional<engine::NotificationCallback> GetNotificationCallbackData() override {
    return NotificationController::GetNotificationCallbackData();
  }
};

// Passes the task through unchanged, so whoever calls the link awaits the fetch and sees its
// failure; activating the fetched values is left to that caller.
class CloudConfigControllerService : public CloudConfigControllerLink {
 public:
  engine::Task<engine::ConfigFetchResult> Init() override { return CloudConfigController::Init(); }
};

class OfferwallManagerService : public OfferwallManagerLink {
 public:
  void Init() override { OfferwallManager::Init(); }
  void GetNewCoins() override { OfferwallManager::GetNewCoins(); }
};

class SettingsPanelService : public SettingsPanelLink {
 public:
  bool IsNotificationsOn() const override { return SettingsPanel::IsNotificationsOn(); }
};

}  // namespace

// The registered names are plain strings: renaming a C++ member does not change them, and a member
// left out of the chain cannot be found by name. ShopPanel's click flags and CloudConfigManager's
// initialized are such members.
void registerServiceTypes(engine::TypeRegistry& r) {
  r.type<CloudConfigManager>("CloudConfigManager")
      .field("First_Interstitial_Level_Text", &CloudConfigManager::First_Interstitial_Level_Text);
  r.type<GdprScript>("GdprScript")
      .field("textHeader", &GdprScript::textHeader)
      .field("textDescription", &GdprScript::textDescription)
      .field("textAcceptButton", &GdprScript::textAcceptButton)
      .field("button", &GdprScript::button)
      .field("textDescAR", &GdprScript::textDescAR)
      .method("AcceptAndContinue", &GdprScript::AcceptAndContinue);
  r.type<GDPRManager>("GDPRManager").field("gdprCanvas", &GDPRManager::gdprCanvas);
  r.type<GdprTermsAndPrivacyLinkScript>("GdprTermsAndPrivacyLinkScript");
  r.type<ShopPanel>("ShopPanel")
      .field("offerwallButton", &ShopPanel::offerwallButton)
      .field("facebookBonusIcon", &ShopPanel::facebookBonusIcon)
      .field("instagramkBonusIcon", &ShopPanel::instagramkBonusIcon)
      .method("ShowOfferwall", &ShopPanel::ShowOfferwall)
      .method("PlayClickSound", &ShopPanel::PlayClickSound)
      .method("Close", &ShopPanel::Close)
      .method("OpenFacebook", &ShopPanel::OpenFacebook)
      .method("OpenInstagram", &ShopPanel::OpenInstagram)
      .method("PurchaseCoins", &ShopPanel::PurchaseCoins);
}

// The context these links belong to must be current when this runs.
void installServiceLinks() {
  MenuLinks& links = MenuLinks::current();
  // Both remote links point to one shared object, so the settings read through the first are the
  // values that the second one's Init updates.
  links.remoteSettings = RemoteConfigController::settingsLink();
  links.remoteConfigController = RemoteConfigController::controllerLink();
  // These four adapters are made anew on each call; having no state, a new one behaves like the
  // one it replaces.
  links.cloudConfigController = std::make_shared<CloudConfigControllerService>();
  links.notificationController = std::make_shared<NotificationControllerService>();
  links.offerwallManager = std::make_shared<OfferwallManagerService>();
  links.settingsPanel = std::make_shared<SettingsPanelService>();
}
