#include "menus/services/register_service_types.h"

#include <memory>

#include "core/menu_links.h"
#include "engine/reflect/type_registry.h"
#include "menus/services/notification_controller.h"
#include "menus/services/remote_config_controller.h"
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

class CloudConfigControllerService : public CloudConfigControllerLink {
 public:
  engine::Task<engine::ConfigFetchResult> Init() override { return CloudConfigController::Init(); }
};

class SettingsPanelService : public SettingsPanelLink {
 public:
  bool IsNotificationsOn() const override { return SettingsPanel::IsNotificationsOn(); }
};

}  // namespace

void registerServiceTypes(engine::TypeRegistry& r) {
  r.type<CloudConfigManager>("CloudConfigManager")
      .field("First_Interstitial_Level_Text", &CloudConfigManager::First_Interstitial_Level_Text);
}

void installServiceLinks() {
  MenuLinks& links = MenuLinks::current();
  links.remoteSettings = RemoteConfigController::settingsLink();
  links.remoteConfigController = RemoteConfigController::controllerLink();
  links.cloudConfigController = std::make_shared<CloudConfigControllerService>();
  links.notificationController = std::make_shared<NotificationControllerService>();
  links.settingsPanel = std::make_shared<SettingsPanelService>();
}
