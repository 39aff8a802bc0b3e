// Rewarded adverts, their rewards, and the start of the outside services.
#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/menu_links.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/services/service_task.h"
#include "engine/services/services.h"

namespace {

// Subscribing and unsubscribing share this name; if they differed, switching notifications off
// would leave the old subscription in place.
constexpr const char* kPushTopic = "main";

// Music stays silent while an advert plays, whatever the player's switch.
void muteMusic(bool mute) {
  if (AudioManager* am = AudioManager::instance()) am->MuteMusic(mute);
}

}  // namespace

// The type is stored before any advert is shown because the reward callbacks carry none:
// RewardedWatched reads it back from lastRewardedType. Mediation is tried first, the fallback
// advert second. With neither ready the request is only logged, but the type has still been
// replaced.
void GameManager::ShowRewarded(RewardedType type) {
  lastRewardedType = type;
  auto& ads = engine::services().adMediation;
  if (ads && adMediationOn_ && ads->isRewardedVideoAvailable()) {
    ads->showRewardedVideo();
  } else if (fallbackRewardedAd && fallbackRewardedAd->isLoaded()) {
    fallbackRewardedAd->show();
  } else {
    engine::logWarning("a rewarded advert ({}) was asked for but none is ready", rewardedTypeName(type));
  }
}

// Must test the same conditions as ShowRewarded, or a button could be offered for an advert that
// then does not show.
bool GameManager::IsRewardedReady() const {
  auto& ads = engine::services().adMediation;
  if (ads && adMediationOn_ && ads->isRewardedVideoAvailable()) return true;
  return fallbackRewardedAd && fallbackRewardedAd->isLoaded();
}

// Both advert networks end here once a reward is earned. Coins are credited directly, while the
// other types need their panel to be alive, since the panel itself hands out the gift, the bonus
// or the spin.
void GameManager::RewardedWatched() {
  auto& links = MenuLinks::current();
  RewardedType type = lastRewardedType;
  bool given = true;
  switch (type) {
    case RewardedType::bonus:
      if (auto* p = links.bonusPanel.get()) p->AdWatched(); else given = false;
      break;
    case RewardedType::normal:
      if (AudioManager* am = AudioManager::instance()) am->PlaySound(SoundType::getCouns);
      // Goes through the setter, so the sum is stored and listeners are told: 35 coins become 55.
      coins(coins() + coinAdReward);
      break;
    case RewardedType::notif:
      if (auto* p = links.notificationBulbGiftPanel.get()) p->GiveGift(true); else given = false;
      break;
    case RewardedType::daily:
      if (auto* p = links.dailyGiftPanel.get()) p->GiveGift(true); else given = false;
      break;
    case RewardedType::wheel:
      if (auto* p = links.wheelPanel.get()) p->Spin(); else given = false;
      break;
  }
  // The player left the panel's scene before the reward came.
  if (!given) engine::logInfo("a {} advert reward came with no one to receive it; dropped", rewardedTypeName(type));
}

// Start-up of the mediation network. Without the service the method leaves adMediationOn_ false,
// and rewarded adverts then depend on the fallback network alone.
void GameManager::InitAdMediation() {
  auto& ads = engine::services().adMediation;
  if (!ads) {
    engine::logWarning("no ad-mediation service; its adverts stay unavailable");
    return;
  }
  ads->init(adMediationAppKey);
  ads->shouldTrackNetworkState(true);
  ads->validateIntegration();
  ads->onRewardedVideoOpened.addListener([] { muteMusic(true); }, this);
  ads->onRewardedVideoClosed.addListener([] { muteMusic(false); }, this);
  ads->onRewarded.addListener([this] { RewardedWatched(); }, this);
  // Set last, after init and the listeners: until then ShowRewarded and IsRewardedReady pass
  // mediation over, so none of its adverts is shown by ShowRewarded without a handler for its
  // reward.
  adMediationOn_ = true;
}

void GameManager::InitFallbackAds() { CreateAndLoadRewardedAd(); }

// Makes one advert, wires it and starts its load. Closing that advert calls this method again, so
// a fresh one replaces each that was shown. If the network is absent or makes no advert,
// fallbackRewardedAd keeps its former value.
void GameManager::CreateAndLoadRewardedAd() {
  auto& network = engine::services().fallbackAds;
  if (!network) {
    engine::logWarning("no fallback advert network; its adverts stay unavailable");
    return;
  }
  std::shared_ptr<engine::FallbackRewardedAd> ad = network->createRewardedAd(fallbackRewardedId);
  if (!ad) {
    engine::logError("the fallback network made no advert for \"{}\"", fallbackRewardedId);
    return;
  }
  fallbackRewardedAd = ad;
  ad->onOpening.addListener([] { muteMusic(true); }, this);
  ad->onEarnedReward.addListener([this] { RewardedWatched(); }, this);
  // Music comes back first, then the replacement is requested. Until the new advert reports itself
  // loaded, IsRewardedReady can be true only through mediation.
  ad->onClosed.addListener(
      [this] {
        muteMusic(false);
        CreateAndLoadRewardedAd();
      },
      this);
  // A failed load is not asked again: the next advert comes when one of
  // this network has closed.
  ad->onFailedToLoad.addListener(
      [](const std::string& error) { engine::logWarning("the fallback advert failed to load ({})", error); }, this);
  // Loading starts after all the listeners are attached, so a failure reported at once is still
  // logged.
  ad->load();
}

void GameManager::InitSocialSdk() { ActivateSocialApp(); }

void GameManager::ActivateSocialApp() {
  std::shared_ptr<engine::SocialSdk> sdk = engine::services().social;
  if (!sdk) {
    engine::logWarning("no social-network SDK");
    return;
  }
  // An SDK that is already running gets only the activation; init is kept for the first time.
  if (sdk->isInitialized()) {
    sdk->activateApp();
    return;
  }
  // The callback holds a weak pointer so that it does not itself keep the SDK alive. If the SDK
  // has gone by the time it runs, lock() gives null and the error branch is taken.
  std::weak_ptr<engine::SocialSdk> weak = sdk;
  sdk->init([weak] {
    auto s = weak.lock();
    if (s && s->isInitialized())
      s->activateApp();
    else
      engine::logError("the social-network SDK failed to initialise");
  });
}

void GameManager::InitPushMessaging() {
  auto& push = engine::services().push;
  if (!push) {
    engine::logWarning("no push-messaging service");
    return;
  }
  using Status = engine::PushMessaging::DependencyStatus;
  // The dependency check may answer after this manager was destroyed, so the callback holds a
  // handle and tests it instead of capturing this.
  engine::Handle<GameManager> self(this);
  engine::whenDone<Status>(context(), push->checkAndFixDependencies(), [self](const Status& status) {
    if (!self) return;
    if (status == Status::Available)
      self->InitPushMessaging2();
    else
      engine::logError("push messaging cannot start: dependency status {}", static_cast<int>(status));
  });
}

void GameManager::InitPushMessaging2() {
  // The service is looked up again because time has passed since the check was started. The local
  // shared_ptr keeps it alive for the rest of the method.
  std::shared_ptr<engine::PushMessaging> push = engine::services().push;
  if (!push) return;
  // The returned keys are kept because OnDestroy needs them to take these handlers off.
  pushMessageKey_ = push->onMessageReceived.addListener([this](const engine::PushMessage& m) { OnPushMessage(m); }, this);
  // The registration token is not needed: the game only uses a topic.
  pushTokenKey_ = push->onTokenReceived.addListener([](const std::string&) {}, this);
  // Remembers the very service that got the handlers. OnDestroy works on this pointer, since the
  // entry in services() could be another object by then.
  pushWithHandlers_ = push;
  // The topic is brought in line with the player's switch at every start, in both directions, so a
  // subscription left from an earlier run does not outlive a switch that is now off.
  if (IsNotificationsOn())
    PushSubscribe();
  else
    PushUnsubscribe();
  engine::logInfo("push messaging started");
  // The answer is only logged; the topic subscription above does not wait for it.
  engine::whenDone<engine::PushMessaging::TaskResult>(
      context(), push->requestPermission(), [](const engine::PushMessaging::TaskResult& r) {
        if (r.ok)
          engine::logInfo("notification permission granted");
        else
          engine::logInfo("notification permission not granted: {}", r.error);
      });
}

void GameManager::PushSubscribe() {
  auto& push = engine::services().push;
  if (!push) return;
  // The callback captures nothing, so it can run after this manager is gone.
  engine::whenDone<engine::PushMessaging::TaskResult>(
      context(), push->subscribe(kPushTopic), [](const engine::PushMessaging::TaskResult& r) {
        if (r.ok)
          engine::logInfo("---------------SUBSCRIBED TO main topic.");
        else
          engine::logWarning("subscribing to the main topic failed: {}", r.error);
      });
}

void GameManager::PushUnsubscribe() {
  if (auto& push = engine::services().push) push->unsubscribe(kPushTopic);
}

// Only logs the message: no field changes the game's state. The single fields are optional and are
// dereferenced only when present.
void GameManager::OnPushMessage(const engine::PushMessage& m) {
  engine::logInfo("Received a new message");
  if (m.title) engine::logInfo("title: {}", *m.title);
  if (m.body) engine::logInfo("body: {}", *m.body);
  if (m.channelId) engine::logInfo("android channel_id: {}", *m.channelId);
  if (m.from) engine::logInfo("from: {}", *m.from);
  if (m.link) engine::logInfo("link: {}", *m.link);
  if (!m.data.empty()) {
    engine::logInfo("data:");
    for (const auto& [key, value] : m.data) engine::logInfo("  {}: {}", key, value);
  }
}

void GameManager::InitOfferwall() {
  if (auto& offerwall = MenuLinks::current().offerwallManager)
    offerwall->Init();
  else
    engine::logInfo("no offerwall manager; the offerwall stays off");
}

bool GameManager::IsNotificationsOn() {
  // The live panel takes precedence over the store. Without it a missing entry reads as 1, so
  // notifications are on until something stores another value.
  if (auto& settings = MenuLinks::current().settingsPanel) return settings->IsNotificationsOn();
  return engine::preferences().getInt("notifications_on", 1) == 1;
}

void GameManager::OnDestroy() {
  // A copy leaves before touching any handler, and so does a manager whose push start never
  // reached InitPushMessaging2, as pushWithHandlers_ is then null.
  if (isCopy_ || !pushWithHandlers_) return;
  pushWithHandlers_->onMessageReceived.removeListener(pushMessageKey_);
  pushWithHandlers_->onTokenReceived.removeListener(pushTokenKey_);
  pushWithHandlers_.reset();
}
