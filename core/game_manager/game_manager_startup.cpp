// Creation and start of the hub, pause and resume, and the gift offers.
#include <algorithm>
#include <exception>
#include <limits>

#include "core/extension_methods/extension_methods.h"
#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/settings.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"

namespace keys = progress_keys;

namespace {

// One step of creation or start: a step that throws is logged and the rest
// goes on with defaults, so the game always gets past its first scene.
template <class F>
void guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::logError("{} failed: {}; going on without it", what, e.what());
  } catch (...) {
    engine::logError("{} failed; going on without it", what);
  }
}

constexpr int kDefaultCoins = 50;
constexpr float kGiftOfferTimes[] = {2, 4, 8, 10};
constexpr float kForcedGiftOfferTime = 15;

}  // namespace

int GameManager::LocalTime2JavascriptTime(const engine::DateTime& dateTime) {
  std::int64_t seconds = engine::unixSeconds(dateTime, *engine::clock().zone());
  // Beyond 2038 the 32-bit value cannot hold it; keep the nearest one.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

void GameManager::OnCreated() {
  auto& links = MenuLinks::current();
  guarded("starting the notification controller", [&] {
    if (links.notificationController) links.notificationController->Init();
  });
  guarded("starting the first remote configuration", [&] {
    if (!links.remoteConfigController) return;
    links.remoteConfigController->Init();
    // Reschedule the reminders once the remote texts are in.
    links.remoteConfigController->OnInited.addListener(
        [] {
          if (auto& n = MenuLinks::current().notificationController) n->SetNotification();
        },
        this);
  });

  guarded("reading the coins", [&] {
    auto& p = engine::preferences();
    if (!p.hasKey(keys::kCoins)) {
      coins(kDefaultCoins);
    } else if (p.typeOf(keys::kCoins) == engine::PrefType::Int) {
      coins(p.getInt(keys::kCoins, kDefaultCoins));
    } else {
      // Something is stored that is not a number: play with the default but
      // keep the stored value for whoever can still make sense of it.
      engine::logError("stored \"{}\" cannot be read as a number; playing with {} and leaving it as it is",
                       keys::kCoins, kDefaultCoins);
      _coins = kDefaultCoins;
      DataChangedEvent.invoke(keys::kCoins);
    }
  });
  bonusCounter = -2;
  guarded("preparing the level lists", [&] { InitLevelList(); });

  const engine::Settings& s = engine::settings();
  if (adMediationAppKey.empty()) adMediationAppKey = s.adMediationAppKey;
  if (fallbackRewardedId.empty()) fallbackRewardedId = s.fallbackRewardedId;
}

void GameManager::Start() {
  if (isCopy_) return;
  context().time().targetFrameRate = 60;
  StartServices();

  guarded("offering a gift", [&] { GiveNotificationGift(false); });
  // On the instance, so the offers come whatever scene is shown by then.
  for (float t : kGiftOfferTimes) ExtensionMethods::WaitAndDo(this, t, [this] { GiveNotificationGift(false); });
  ExtensionMethods::WaitAndDo(this, kForcedGiftOfferTime, [this] { GiveNotificationGift(true); });

  guarded("reading the opening notification", [&] { ReportNotificationCallback(); });
}

void GameManager::StartServices() {
  guarded("starting the ad mediation", [&] { InitAdMediation(); });
  guarded("starting the fallback adverts", [&] { InitFallbackAds(); });
  guarded("starting the social-network SDK", [&] { InitSocialSdk(); });
  guarded("starting push messaging", [&] { InitPushMessaging(); });
  guarded("starting the offerwall", [&] { InitOfferwall(); });
}

void GameManager::GiveNotificationGift(bool force) {
  auto& links = MenuLinks::current();
  const GiftPanelsLink& languages = MenuLinks::gifts();
  Language lang = Strings::curLang();

  if (containsLanguage(languages.notificationBulbGiftLanguages(), lang) && isNotificationBulbGiftWaitingToBeOpen() &&
      (force || IsRewardedReady())) {
    // Without its popup in this scene the gift stays due for a later offer.
    if (GiftPanelLink* panel = links.notificationBulbGiftPanel.get()) {
      panel->Open();
      PrefsExtended::SetDateTime(keys::kGiveBulbGiftAt, engine::DateTime::maxValue());
      if (auto& n = links.notificationController)
        guarded("scheduling the next gift notification", [&] { n->SetBulbGiftNotification(); });
      SetDailyGiftTomorrow();
      return;
    }
  }
  if (containsLanguage(languages.dailyGiftLanguages(), lang) && DailyGiftReady() && (force || IsRewardedReady())) {
    if (GiftPanelLink* panel = links.dailyGiftPanel.get()) panel->Open();
  }
}

void GameManager::ReportNotificationCallback() {
  auto& n = MenuLinks::current().notificationController;
  std::optional<engine::NotificationCallback> record;
  if (n) record = n->GetNotificationCallbackData();
  // A record still there from the last ask is the same opening: the launch
  // notification would otherwise be counted again at every resume.
  bool seen = record && lastNotificationRecord_ && record->id == lastNotificationRecord_->id &&
              record->callbackData == lastNotificationRecord_->callbackData;
  lastNotificationRecord_ = record;
  if (!record || seen || record->callbackData.empty()) return;
  if (auto& analytics = engine::services().analytics) analytics->logEvent("clicked_notification_" + record->callbackData);
}

void GameManager::OnApplicationPause(bool paused) {
  if (isCopy_) return;
  auto& links = MenuLinks::current();
  if (auto& n = links.notificationController)
    guarded("rescheduling the notifications", [&] { n->SetNotification(); });
  SetDailyGiftTomorrow();
  if (auto& ads = engine::services().adMediation; ads && adMediationOn_)
    guarded("telling the ad mediation about the pause", [&] { ads->onApplicationPause(paused); });
  if (paused) return;

  guarded("activating the social-network SDK", [&] { ActivateSocialApp(); });
  guarded("offering a gift", [&] { GiveNotificationGift(false); });
  guarded("reading the notification", [&] { ReportNotificationCallback(); });
  if (auto& offerwall = links.offerwallManager) guarded("asking the offerwall", [&] { offerwall->GetNewCoins(); });
}
