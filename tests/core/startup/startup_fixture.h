#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/extension_methods/prefs_extended.h"
#include "core/loading_screen/loading_screen.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "core/register_core_types.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "support/service_doubles.h"
#include "support/source_dirs.h"

namespace startup_test {

inline std::filesystem::path assetsDir() { return tw_test::testsDir() / "core" / "startup" / "data"; }

inline std::shared_ptr<engine::TypeRegistry> makeTypes() {
  auto r = std::make_shared<engine::TypeRegistry>();
  engine::registerEngineTypes(*r);
  registerCoreTypes(*r);
  return r;
}

// What the menus' panels were asked to do; outlives the panels.
struct PanelCalls {
  std::vector<double> opens;  // game time of each Open
  std::vector<bool> gifts;    // GiveGift(doubled)
  int adWatched = 0;
  int spins = 0;
  // Zero means that no panel sharing this record was called; two opens, one gift and one spin give
  // 4.
  int total() const { return static_cast<int>(opens.size() + gifts.size()) + adWatched + spins; }
};

class GiftPanelDouble : public engine::Component, public GiftPanelLink {
 public:
  void Open() override { calls->opens.push_back(context().time().time); }
  void GiveGift(bool doubled) override { calls->gifts.push_back(doubled); }
  // Each panel starts with a record of its own. A test that copies this pointer can read the
  // counts after the panel is destroyed, and one record assigned to several panels gathers their
  // calls together.
  std::shared_ptr<PanelCalls> calls = std::make_shared<PanelCalls>();
};

class BonusPanelDouble : public engine::Component, public BonusPanelLink {
 public:
  void AdWatched() override { ++calls->adWatched; }
  std::shared_ptr<PanelCalls> calls = std::make_shared<PanelCalls>();
};

class WheelPanelDouble : public engine::Component, public WheelPanelLink {
 public:
  void Spin() override { ++calls->spins; }
  std::shared_ptr<PanelCalls> calls = std::make_shared<PanelCalls>();
};

class NotificationControllerDouble : public NotificationControllerLink {
 public:
  void Init() override {
    ++inits;
    // The call is counted before the throw, so a failed Init still shows in inits.
    if (throwOnInit) throw std::runtime_error("no notification channel");
  }
  void SetNotification() override { ++reschedules; }
  void SetBulbGiftNotification() override { ++bulbSchedules; }
  std::optional<engine::NotificationCallback> GetNotificationCallbackData() override {
    ++asks;
    return record;
  }
  int inits = 0, reschedules = 0, bulbSchedules = 0, asks = 0;
  bool throwOnInit = false;
  // Stays until the test changes it, as the platform's record does.
  std::optional<engine::NotificationCallback> record;
};

class RemoteConfigControllerDouble : public RemoteConfigControllerLink {
 public:
  void Init() override {
    ++inits;
    if (throwOnInit) throw std::runtime_error("bad language file");
  }
  int inits = 0;
  bool throwOnInit = false;
};

// Registers the shipped default order and starts the fetch, as the menus do.
class CloudConfigControllerDouble : public CloudConfigControllerLink {
 public:
  explicit CloudConfigControllerDouble(std::shared_ptr<engine::doubles::FakeCloudConfig> c) : cloud(std::move(c)) {}
  // This is a plain function and not a coroutine, so with throwOnInit the exception leaves the
  // call itself and no task is returned. Otherwise the fetch is started before answer() runs, and
  // the caller gets a task that is either resolved already or waiting for the test to answer
  // cloud.
  engine::Task<engine::ConfigFetchResult> Init() override {
    if (throwOnInit) throw std::runtime_error("config server down");
    // kDefaultOrder is spliced into the JSON text as it stands, so a quote or backslash in it
    // would break the parse.
    cloud->setDefaults(values(R"({"story_order": ")" + std::string(kDefaultOrder) + R"(", "First_Interstitial_Level": 5})"));
    auto task = cloud->fetch();
    if (answerAtOnce) cloud->answer(true, *answerAtOnce);
    return task;
  }
  static engine::ConfigValues values(const std::string& json) {
    return engine::ConfigValues::fromJsonText(json, "test").value();
  }
  static constexpr const char* kDefaultOrder = "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe";
  std::shared_ptr<engine::doubles::FakeCloudConfig> cloud;
  bool throwOnInit = false;
  // Values the fetch has already resolved with when Init returns.
  std::optional<engine::ConfigValues> answerAtOnce;
};

class OfferwallManagerDouble : public OfferwallManagerLink {
 public:
  void Init() override { ++inits; }
  void GetNewCoins() override { ++coinRequests; }
  int inits = 0, coinRequests = 0;
};

// A context with the service doubles, the menus' controllers as doubles and
// a scene manager over the test scenes.
class StartupTest : public core_test::CoreTest {
 protected:
  StartupTest() {
    auto& links = MenuLinks::current();
    links.notificationController = notifications;
    links.remoteConfigController = remoteConfig;
    links.cloudConfigController = cloudController;
    links.offerwallManager = offerwall;
  }

  // Runs to an absolute game time, not for a duration: at(2) after at(1.5) adds half a second, and
  // a time already passed adds no frame. The small tolerance keeps a rounding shortfall from
  // costing one more step.
  void at(double seconds) {
    while (ctx.time().time + 1e-9 < seconds) ctx.step(1.0f / 60);
  }
  std::string scene() const { return scenes.activeSceneName(); }

  template <class Panel>
  Panel& makePanel(const std::string& name, engine::Scene* in = nullptr) {
    return ctx.createObject(name, nullptr, in).addComponent<Panel>();
  }

  // One day behind the fixture's clock, so the stored moment has passed whatever date that clock
  // shows.
  void dueBulbGift() { PrefsExtended::SetDateTime(progress_keys::kGiveBulbGiftAt, clock->now().addDays(-1)); }
  void dueDailyGift() { PrefsExtended::SetDateTime(progress_keys::kGiveDailyGiftAt, clock->now().addDays(-1)); }

  // Has to stay above cloudController, whose initializer reads svc.cloudConfig; members are built
  // in declaration order.
  engine::doubles::TestServices svc = engine::doubles::installTestServices();
  std::shared_ptr<NotificationControllerDouble> notifications = std::make_shared<NotificationControllerDouble>();
  std::shared_ptr<RemoteConfigControllerDouble> remoteConfig = std::make_shared<RemoteConfigControllerDouble>();
  std::shared_ptr<CloudConfigControllerDouble> cloudController =
      std::make_shared<CloudConfigControllerDouble>(svc.cloudConfig);
  std::shared_ptr<OfferwallManagerDouble> offerwall = std::make_shared<OfferwallManagerDouble>();
  engine::SceneManager& scenes =
      ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{assetsDir()}, makeTypes());
};

}  // namespace startup_test
