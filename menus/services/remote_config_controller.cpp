/*
 * Holds tuning values that start from built-in defaults and are overwritten by a remote fetch, and
 * runs a second, independent configuration service. For the first service, Init loads the local
 * texts and starts a fetch, whose answer reaches ApplyRemoteSettings; that function takes the
 * values or keeps the present ones, then announces completion either way. The static accessors and
 * the core's links work on the same per-context state object. For the second service,
 * CloudConfigManager awaits the fetch that CloudConfigController starts and activates the result.
 */
#include "menus/services/remote_config_controller.h"

#include <cstdint>

#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/context/context.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/json.h"
#include "engine/services/services.h"

// The values of the first service, and the core's two links onto them.
class RemoteConfigState : public RemoteConfigControllerLink, public RemoteSettingsLink {
 public:
  void Init() override { RemoteConfigController::Init(); }
  int showCrossPromoRatio() const override { return showCrossPromoRatio_; }
  int showCrossPromoAfterLevel() const override { return showCrossPromoAfterLevel_; }
  int showCrossPromoEveryXLevels() const override { return showCrossPromoEveryXLevels_; }
  int rateAfterLevel() const override { return rateAfterLevel_; }

  // These initial values are what the getters return until a fetch brings something else, so code
  // that reads them before Init gets usable numbers.
  int showCrossPromoRatio_ = 20;
  int showCrossPromoAfterLevel_ = 5;
  int showCrossPromoEveryXLevels_ = 3;
  int rateAfterLevel_ = 4;
  int noti_send_every_x_days_ = 1;
  std::string noti_text1_, noti_text2_, noti_text3_;
  // Means that an answer was dealt with, not that remote values arrived: a failed fetch sets it
  // too.
  bool isInited_ = false;
  // The service whose fetch we listen to, so a second Init does not listen twice.
  std::weak_ptr<engine::RemoteConfig> listening_;
};

namespace {

engine::ContextStatic<std::shared_ptr<RemoteConfigState>> g_state;

// Creates the state on first use, so no accessor depends on Init having run.
RemoteConfigState& state() {
  auto& s = g_state.get();
  if (!s) s = std::make_shared<RemoteConfigState>();
  return *s;
}

// Builds the remote key for the language current at the time of the call: the prefix "noti_text1_"
// followed directly by that language's name.
std::string languageKey(const char* prefix) { return std::string(prefix) + std::string(languageName(Strings::curLang())); }

// Looks the key up without inserting it; a text missing from the current language comes back
// empty.
std::string localText(const char* key) {
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

// Configuration values are 64-bit; ours are ints.
int readInt(const engine::ConfigValues& c, const char* key, int current) {
  // The current value doubles as the fallback, so an absent key changes nothing. A value such as
  // 3000000000 is above the int maximum of 2147483647 and is refused, as a plain cast would turn
  // it into another number.
  auto v = c.getInt(key, current);
  if (v < INT32_MIN || v > INT32_MAX) {
    engine::logWarning("remote configuration: \"{}\" = {} is out of range; keeping {}", key, v, current);
    return current;
  }
  return static_cast<int>(v);
}

// Each text is its own fallback: a language with only the first remote text replaces that one and
// leaves the other two as they are.
void refreshTexts(const engine::ConfigValues& c) {
  RemoteConfigState& s = state();
  s.noti_text1_ = c.getString(languageKey("noti_text1_"), s.noti_text1_);
  s.noti_text2_ = c.getString(languageKey("noti_text2_"), s.noti_text2_);
  s.noti_text3_ = c.getString(languageKey("noti_text3_"), s.noti_text3_);
}

// The current configuration when it carries the marker, else null.
const engine::ConfigValues* markedConfig() {
  // Null covers three cases: no service, no configuration yet, or one without the marker. Callers
  // use the pointer at once and do not store it.
  auto& service = engine::services().remoteConfig;
  if (!service) return nullptr;
  const engine::ConfigValues* c = service->config();
  return c && c->hasKey(RemoteConfigController::kMarkerKey) ? c : nullptr;
}

}  // namespace

std::shared_ptr<RemoteConfigControllerLink> RemoteConfigController::controllerLink() {
  // Called for its side effect: it makes sure the shared object exists before the pointer to it is
  // handed out.
  state();
  return g_state.get();
}

std::shared_ptr<RemoteSettingsLink> RemoteConfigController::settingsLink() {
  state();
  return g_state.get();
}

int RemoteConfigController::showCrossPromoRatio() { return state().showCrossPromoRatio_; }
void RemoteConfigController::showCrossPromoRatio(int v) { state().showCrossPromoRatio_ = v; }
int RemoteConfigController::showCrossPromoAfterLevel() { return state().showCrossPromoAfterLevel_; }
void RemoteConfigController::showCrossPromoAfterLevel(int v) { state().showCrossPromoAfterLevel_ = v; }
int RemoteConfigController::showCrossPromoEveryXLevels() { return state().showCrossPromoEveryXLevels_; }
void RemoteConfigController::showCrossPromoEveryXLevels(int v) { state().showCrossPromoEveryXLevels_ = v; }
bool RemoteConfigController::isInited() { return state().isInited_; }
void RemoteConfigController::isInited(bool v) { state().isInited_ = v; }
int& RemoteConfigController::rateAfterLevel() { return state().rateAfterLevel_; }
int& RemoteConfigController::noti_send_every_x_days() { return state().noti_send_every_x_days_; }
std::string& RemoteConfigController::noti_text1() { return state().noti_text1_; }
std::string& RemoteConfigController::noti_text2() { return state().noti_text2_; }
std::string& RemoteConfigController::noti_text3() { return state().noti_text3_; }
engine::Event<>& RemoteConfigController::OnInited() { return state().OnInited; }
int RemoteConfigController::GetRateAfterLevel() { return state().rateAfterLevel_; }
int RemoteConfigController::GetSendNotificationEveryXDays() { return state().noti_send_every_x_days_; }

void RemoteConfigController::Init() {
  RemoteConfigState& s = state();
  // The local texts go in before the fetch, so that remote texts can replace them later. A second
  // Init also puts them back until its own answer arrives.
  s.noti_text1_ = localText("noti_text1");
  s.noti_text2_ = localText("noti_text2");
  s.noti_text3_ = localText("noti_text3");

  std::shared_ptr<engine::RemoteConfig> service = engine::services().remoteConfig;
  if (!service) {
    // Nothing will answer: the defaults are all there is, and say so now.
    engine::logWarning("remote configuration: no first service; the defaults stay");
    // With no service markedConfig() is null, so the empty response changes no value. The call is
    // made for its ending, which sets isInited_ and raises OnInited for those waiting.
    ApplyRemoteSettings(engine::RemoteConfig::Response{});
    return;
  }
  // The listener is added before fetchConfigs, so an answer that comes quickly is not missed. A
  // different service object gets a listener of its own.
  if (s.listening_.lock() != service) {
    service->onFetchCompleted.addListener(engine::ListenerKey::of(&s, 1),
                                          [](const engine::RemoteConfig::Response& r) { ApplyRemoteSettings(r); });
    s.listening_ = service;
  }
  service->fetchConfigs({}, {});
}

void RemoteConfigController::ApplyRemoteSettings(const engine::RemoteConfig::Response& response) {
  RemoteConfigState& s = state();
  const engine::ConfigValues* c = markedConfig();
  // Both conditions are needed: a configuration may be present although this fetch failed. The
  // marker is only tested for presence; the rating level itself is read from a different key.
  if (c && response.status == engine::RemoteConfig::Status::Success) {
    s.rateAfterLevel_ = readInt(*c, "rate_level_index_android", s.rateAfterLevel_);
    s.noti_send_every_x_days_ = readInt(*c, "noti_send_every_x_days", s.noti_send_every_x_days_);
    refreshTexts(*c);
    s.showCrossPromoRatio_ = readInt(*c, "show_cross_promo_ratio", s.showCrossPromoRatio_);
    s.showCrossPromoAfterLevel_ = readInt(*c, "show_cross_promo_after_level", s.showCrossPromoAfterLevel_);
    s.showCrossPromoEveryXLevels_ = readInt(*c, "show_cross_promo_every_x_levels", s.showCrossPromoEveryXLevels_);
  } else if (response.status != engine::RemoteConfig::Status::Success) {
    engine::logWarning("remote configuration: fetch failed ({}); the defaults stay", response.error);
  } else {
    engine::logInfo("remote configuration: no \"{}\" in the configuration; the defaults stay", kMarkerKey);
  }
  // Set before the event, so a listener that asks isInited() already gets true.
  s.isInited_ = true;
  s.OnInited.invoke();
}

std::string RemoteConfigController::GetNotificationText() {
  // Refreshed on each call because the language may have changed since the fetch, and with it the
  // keys to read.
  if (const engine::ConfigValues* c = markedConfig()) refreshTexts(*c);
  RemoteConfigState& s = state();
  // Draws 1 and 2 pick the first two texts; any other result falls to the third, so a text is
  // returned whatever the draw.
  switch (engine::Context::current().random().range(1, 4)) {
    case 1:
      return s.noti_text1_;
    case 2:
      return s.noti_text2_;
    default:
      return s.noti_text3_;
  }
}

engine::Task<engine::ConfigFetchResult> CloudConfigController::Init() {
  std::shared_ptr<engine::CloudConfig> service = engine::services().cloudConfig;
  if (!service) {
    engine::ConfigFetchResult r;
    r.error = "no second remote configuration service";
    // An already resolved task lets the caller await this case like a real fetch and find the
    // reason in error.
    return engine::Task<engine::ConfigFetchResult>::resolved(std::move(r));
  }
  // The defaults are registered before the fetch starts, so they are in place whatever its
  // outcome.
  service->setDefaults(engine::ConfigValues(engine::Json{{"story_order", kDefaultStoryOrder},
                                                         {"First_Interstitial_Level", kDefaultFirstInterstitialLevel}}));
  return service->fetch();
}

void CloudConfigManager::Start() {
  // The object has to outlive a scene change, since the routine runs on this component and may
  // still be awaiting the fetch.
  context().dontDestroyOnLoad(gameObject());
  context().scheduler().start(this, Run());
}

engine::Routine CloudConfigManager::Run() {
  // The task is a named local so that it lives in the coroutine across the wait, and result can
  // refer to what it holds.
  engine::Task<engine::ConfigFetchResult> fetch = CloudConfigController::Init();
  const engine::ConfigFetchResult& result = co_await fetch;
  if (!result.ok) {
    engine::logWarning("cloud configuration: fetch failed: {}", result.error);
    co_return;
  }
  // Fetched values are activated in a step of their own, reached only after a successful fetch; on
  // failure initialized stays false.
  if (auto& service = engine::services().cloudConfig) service->activateFetched();
  initialized = true;
}
