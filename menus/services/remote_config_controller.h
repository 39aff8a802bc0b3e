#pragma once

#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/services/remote_config.h"
#include "engine/text/label.h"
#include "engine/time/scheduler.h"
#include "engine/time/task.h"

class RemoteConfigControllerLink;
class RemoteSettingsLink;

// Tuning values of the first remote-configuration service: the rating
// level, the cross-promotion rule and the reminder texts. The values start
// at the game's defaults, become the local reminder texts at Init and take
// the remote values of a successful fetch whose configuration carries the
// marker key "rate_level_index_ios". They live as long as the context.
class RemoteConfigController {
 public:
  // The marker: remote values count only when the configuration has it.
  static constexpr const char* kMarkerKey = "rate_level_index_ios";

  static int showCrossPromoRatio();
  static void showCrossPromoRatio(int v);
  static int showCrossPromoAfterLevel();
  static void showCrossPromoAfterLevel(int v);
  static int showCrossPromoEveryXLevels();
  static void showCrossPromoEveryXLevels(int v);
  static bool isInited();
  static void isInited(bool v);

  // Public fields of the design, reached by reference.
  static int& rateAfterLevel();
  static int& noti_send_every_x_days();
  static std::string& noti_text1();
  static std::string& noti_text2();
  static std::string& noti_text3();
  // Raised once per completed fetch, successful or not.
  static engine::Event<>& OnInited();

  // Reads the local texts, listens to the service's fetch and starts one.
  static void Init();
  static void ApplyRemoteSettings(const engine::RemoteConfig::Response& response);
  // One of the three reminder texts at random, refreshed from the remote
  // values of the language current now when the marker is there.
  static std::string GetNotificationText();
  static int GetRateAfterLevel();
  static int GetSendNotificationEveryXDays();

  // The core's links onto these values and this controller (one object).
  static std::shared_ptr<RemoteConfigControllerLink> controllerLink();
  static std::shared_ptr<RemoteSettingsLink> settingsLink();
};

// The second service: the default story order, and its fetch.
class CloudConfigController {
 public:
  static constexpr const char* kDefaultStoryOrder = "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe";
  static constexpr int kDefaultFirstInterstitialLevel = 5;

  // Registers the defaults and starts the fetch; activation is the caller's
  // step. Without the service the task has already failed.
  static engine::Task<engine::ConfigFetchResult> Init();
};

// A scene component that runs the second service's fetch and activation on
// its own, on an object that survives scene loads.
class CloudConfigManager : public engine::Component {
 public:
  // Scene data; nothing shows in it.
  engine::Handle<engine::Label> First_Interstitial_Level_Text;
  bool initialized = false;

  void Start() override;

 private:
  engine::Routine Run();
};
