// Remote-configuration answers: the input is the first service's answer,
// then a "=== cloud" section for the second's. Both are read as the desktop
// services read an answer (a file of the data folder stands in for the
// server), then taken by the game as it takes them: the tuning values and
// reminder texts of the first, the story order of the second, and the
// cross-promotion rule applied at a few levels. Promise: a bad answer is a
// failed fetch and the defaults stay; any good one is used without harm.

#include <memory>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/store.h"
#include "engine/services/remote_config.h"
#include "engine/services/services.h"
#include "menus/services/register_service_types.h"
#include "menus/services/remote_config_controller.h"
#include "support/fuzz_support.h"

namespace {

struct Tuning {
  int rate, everyXDays, ratio, after, every;
  bool operator==(const Tuning&) const = default;
};

Tuning tuning() {
  return {RemoteConfigController::GetRateAfterLevel(), RemoteConfigController::GetSendNotificationEveryXDays(),
          RemoteConfigController::showCrossPromoRatio(), RemoteConfigController::showCrossPromoAfterLevel(),
          RemoteConfigController::showCrossPromoEveryXLevels()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path app = tw_fuzz::scratch() / "app";
  const fs::path dir = tw_fuzz::scratch() / "data";
  static const bool prepared = [&] {
    tw_fuzz::writeFile(app / "strings_en.json", R"({"noti_text1": "one", "noti_text2": "two", "noti_text3": "three"})");
    tw_fuzz::writeFile(app / "levels_en.json", R"({"Joe": [0, 1, 2, 3], "Tom": [0, 100, 101], "Emily": [0, 5]})");
    return true;
  }();
  (void)prepared;

  auto parts = tw_fuzz::sections(tw_fuzz::asText(data, size));
  std::string_view cloudAnswer = "{}";
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].name == "cloud") cloudAnswer = parts[i].text;
  tw_fuzz::writeFile(dir / "remote_config_1.json", parts[0].text);
  tw_fuzz::writeFile(dir / "remote_config_2.json", cloudAnswer);

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::setDataFolders({app, dir});
  engine::DeviceInfo device;
  device.language = engine::SystemLanguage::English;
  engine::setDeviceInfo(device);
  engine::setSettings({});
  engine::setPreferences(std::make_shared<engine::Preferences>(":memory:"));
  engine::Services services;
  auto first = std::make_shared<engine::DesktopRemoteConfig>(ctx, engine::DesktopConfigSource(ctx, engine::desktopConfigOptions(1)));
  auto cloud = std::make_shared<engine::DesktopCloudConfig>(ctx, engine::DesktopConfigSource(ctx, engine::desktopConfigOptions(2)));
  services.remoteConfig = first;
  services.cloudConfig = cloud;
  engine::setServices(services);
  installServiceLinks();

  // The first service.
  const Tuning defaults = tuning();
  RemoteConfigController::Init();
  for (int i = 0; i < 10 && !RemoteConfigController::isInited(); ++i) ctx.step(1.0f / 60);
  tw_fuzz::expect(RemoteConfigController::isInited(), "the first service never answered");
  const bool taken = first->config() && first->config()->hasKey(RemoteConfigController::kMarkerKey);
  if (!taken) tw_fuzz::expect(tuning() == defaults, "an answer without the marker changed the tuning");
  if (!engine::ConfigValues::fromJsonText(parts[0].text, "answer"))
    tw_fuzz::expect(!first->config(), "a refused answer became the configuration");
  (void)RemoteConfigController::GetNotificationText();

  // The second service, and what the game makes of its story order.
  auto fetch = CloudConfigController::Init();
  for (int i = 0; i < 10 && !fetch.done(); ++i) ctx.step(1.0f / 60);
  tw_fuzz::expect(fetch.done(), "the second service never answered");
  cloud->activateFetched();
  (void)cloud->getInt("First_Interstitial_Level", 5);
  (void)cloud->getFloat("First_Interstitial_Level", 5);
  (void)cloud->getBool("First_Interstitial_Level", false);
  GameManager::storyOrderStr = cloud->getString("story_order");

  auto& gm = ctx.createObject("GameManager").addComponent<GameManager>();
  (void)gm.storyOrder();
  gm.currentStory = Story::Joe;
  for (int level : {0, 1, 3}) {
    gm.currentLevel(level);
    (void)gm.CanShowCrossPromo();
  }
  return 0;
}
