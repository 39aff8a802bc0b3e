/*
 * Runs the first scene as one coroutine that ends by opening the start screen. It reports user
 * properties, starts a configuration fetch, waits for it up to the timeout, then activates the
 * values and reads the story order from them. Activation has to come before that read, or the
 * order would be taken from the earlier values. The steps around the wait run inside guarded, so a
 * throwing step costs only its own result.
 */
#include "core/loading_screen/loading_screen.h"

#include <exception>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/services.h"

namespace {

constexpr const char* kFirstOpenTime = "first_open_time";
constexpr const char* kCheckedNewUser = "CheckedNewUser";
constexpr const char* kStoryOrder = "story_order";
constexpr const char* kStartScreen = "StartScreen";

template <class F>
void guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::logError("loading: {} failed: {}; going on", what, e.what());
  } catch (...) {
    engine::logError("loading: {} failed; going on", what);
  }
}

// Does nothing when there is no analytics service, so callers need no check.
void setUserProperty(const char* name, const std::string& value) {
  if (auto& analytics = engine::services().analytics) analytics->setUserProperty(name, value);
}

engine::ConfigFetchResult failedFetch(std::string why) {
  engine::ConfigFetchResult r;
  r.error = std::move(why);
  return r;
}

}  // namespace

void LoadingScreen::Start() { context().scheduler().start(this, Run()); }

engine::Routine LoadingScreen::Run() {
  engine::Preferences& prefs = engine::preferences();

  guarded("the new-user property", [&] {
    if (prefs.hasKey(kCheckedNewUser)) return;
    // A stored level counter marks a player who has been here before, hence "False".
    setUserProperty("NewUser", prefs.hasKey(progress_keys::kTotalLevelPlayedCounter) ? "False" : "True");
  });

  guarded("the first open time", [&] {
    int firstOpen;
    if (!prefs.hasKey(kFirstOpenTime)) {
      firstOpen = GameManager::LocalTime2JavascriptTime(engine::clock().now());
      // Written only when the key is absent, so later starts report this same number.
      prefs.setInt(kFirstOpenTime, firstOpen);
    } else if (prefs.typeOf(kFirstOpenTime) == engine::PrefType::Int) {
      firstOpen = prefs.getInt(kFirstOpenTime, 0);
    } else {
      // Unreadable: never replaced, so the first start is not forgotten.
      engine::logError("stored \"{}\" cannot be read; reporting this start's time and leaving it as it is",
                       kFirstOpenTime);
      firstOpen = GameManager::LocalTime2JavascriptTime(engine::clock().now());
    }
    setUserProperty("custom_first_open_time ", std::to_string(firstOpen));
  });

  guarded("the English-user property",
          [&] { setUserProperty("EN_Users", Strings::curLang() == Language::EN ? "True" : "False"); });

  // A copy of the shared pointer, which keeps the service alive across the wait below even if the
  // registry drops it.
  std::shared_ptr<engine::CloudConfig> cloud = engine::services().cloudConfig;
  // Starts as an already resolved failure, so the wait has something to finish on when there is
  // neither a controller nor a service, or when starting the fetch throws.
  engine::Task<engine::ConfigFetchResult> fetch = engine::Task<engine::ConfigFetchResult>::resolved(
      failedFetch("no remote configuration service"));
  guarded("starting the remote configuration", [&] {
    if (auto& controller = MenuLinks::current().cloudConfigController)
      fetch = controller->Init();
    else if (cloud)
      fetch = cloud->fetch();
  });

  // The timeout is in milliseconds and the wait in seconds: 2000 becomes 2.0. An empty optional
  // means time ran out, while a result with ok false means the fetch itself failed; both only log
  // a warning and go on.
  std::optional<engine::ConfigFetchResult> result =
      co_await engine::withTimeout(fetch, static_cast<float>(timeout) / 1000.0f);
  if (!result)
    engine::logWarning("loading: remote configuration did not answer within {} ms; its defaults stay", timeout);
  else if (!result->ok)
    engine::logWarning("loading: remote configuration failed: {}; its defaults stay", result->error);

  // Not tied to the result above: activation is asked for after a timeout or a failure too.
  guarded("activating the remote values", [&] {
    if (cloud) cloud->activateFetched();
  });
  guarded("taking the story order", [&] {
    if (!cloud || !cloud->hasKey(kStoryOrder)) {
      engine::logWarning("loading: no \"{}\" value; the built-in story order stays", kStoryOrder);
      return;
    }
    // A static member, so the order is kept even when no GameManager exists yet.
    GameManager::storyOrderStr = cloud->getString(kStoryOrder);
    // The carousel's order per language was built from the old value.
    if (GameManager* gm = GameManager::instance()) gm->storyOrders.clear();
  });

  finished_ = true;
  if (auto* scenes = context().system<engine::SceneManager>())
    scenes->loadScene(kStartScreen);
  else
    engine::logError("loading: no scene manager to open \"{}\"", kStartScreen);
}
