/*
 * Plays the outside services' side of each exchange: state changes first, then the events or tasks
 * that report it. The game calls the interface methods, which record the call, and the test calls
 * methods such as finish, answer or completeInit to send the reply. Handlers run inside those
 * calls, so the order of state and events is what the game gets to see.
 */
#include "support/service_doubles.h"

namespace engine::doubles {

// shows counts failed attempts too. The advert is used up before the opened event, so handlers of
// that event already find none available.
void FakeAdMediation::showRewardedVideo() {
  ++shows;
  if (!available) {
    onShowFailed.invoke("no advert available");
    return;
  }
  showing = true;
  setAvailable(false);
  onRewardedVideoOpened.invoke();
  onRewardedVideoStarted.invoke();
}

void FakeAdMediation::setAvailable(bool a) {
  // Only a real change raises the event; setting the same value again is silent.
  if (available == a) return;
  available = a;
  onAvailabilityChanged.invoke(a);
}

// A watched advert raises ended, rewarded, closed, or with late ended, closed, rewarded. One
// closed early raises closed alone. Without a shown advert nothing happens.
void FakeAdMediation::finish(bool watched, bool late) {
  if (!showing) return;
  showing = false;
  if (watched) onRewardedVideoEnded.invoke();
  if (watched && !late) onRewarded.invoke();
  onRewardedVideoClosed.invoke();
  if (watched && late) onRewarded.invoke();
}

void FakeFallbackRewardedAd::show() {
  ++shows;
  if (!loaded) {
    onFailedToShow.invoke("not loaded");
    return;
  }
  // One load serves one show; the next needs another completeLoad.
  loaded = false;
  onOpening.invoke();
}

void FakeFallbackRewardedAd::completeLoad() {
  loaded = true;
  onLoaded.invoke();
}

void FakeFallbackRewardedAd::failLoad(const std::string& error) {
  loaded = false;
  onFailedToLoad.invoke(error);
}

void FakeFallbackRewardedAd::finish(bool watched, bool late) {
  if (watched && !late) onEarnedReward.invoke();
  onClosed.invoke();
  if (watched && late) onEarnedReward.invoke();
}

std::shared_ptr<FallbackRewardedAd> FakeFallbackAdNetwork::createRewardedAd(const std::string& unitId) {
  created.push_back(std::make_shared<FakeFallbackRewardedAd>(unitId));
  return created.back();
}

void FakeSocialSdk::completeInit(bool success) {
  // A failure does not undo an earlier success.
  initialized = initialized || success;
  // The list is emptied before the steps run, so an init called from a step waits for the next
  // completeInit and does not disturb this loop. The steps run after a failure as well.
  auto steps = std::exchange(pendingInit, {});
  for (auto& s : steps)
    if (s) s();
}

// A failed answer leaves the values of the last success in current.
void FakeRemoteConfig::answer(bool success, ConfigValues values) {
  Response r;
  r.requestOrigin = Origin::Remote;
  r.status = success ? Status::Success : Status::Failed;
  if (success)
    current = std::move(values);
  else
    r.error = "failed by the test";
  onFetchCompleted.invoke(r);
}

Task<ConfigFetchResult> FakeCloudConfig::fetch() {
  pending.emplace_back();
  return pending.back();
}

void FakeCloudConfig::answer(bool success, ConfigValues values) {
  ConfigFetchResult r;
  r.ok = success;
  r.source = "test";
  if (success) {
    r.values = values;
    // Stored before the tasks resolve, so code waiting on a fetch can call activateFetched at
    // once. The values were copied into the result first because this move empties them.
    fetched = std::move(values);
  } else {
    r.error = "failed by the test";
  }
  auto waiting = std::exchange(pending, {});
  for (auto& t : waiting) t.resolve(r);
}

// Replaces the active values as a whole, without merging. A second call returns false until
// another successful answer arrives, though it is still counted.
bool FakeCloudConfig::activateFetched() {
  ++activations;
  if (!fetched) return false;
  active = std::move(*fetched);
  fetched.reset();
  return true;
}

std::string FakeCloudConfig::getString(std::string_view key, std::string_view fallback) const {
  // The active values win, then the defaults, then the caller's fallback. With a default of 3 and
  // an active 5 the result is 5; fetched values do not show until activated.
  return (active.hasKey(key) ? active : defaults).getString(key, fallback);
}
std::int64_t FakeCloudConfig::getInt(std::string_view key, std::int64_t fallback) const {
  return (active.hasKey(key) ? active : defaults).getInt(key, fallback);
}
double FakeCloudConfig::getFloat(std::string_view key, double fallback) const {
  return (active.hasKey(key) ? active : defaults).getFloat(key, fallback);
}
bool FakeCloudConfig::getBool(std::string_view key, bool fallback) const {
  return (active.hasKey(key) ? active : defaults).getBool(key, fallback);
}

Task<PushMessaging::TaskResult> FakePushMessaging::subscribe(const std::string& topic) {
  // Repeated calls each add an entry here, while the set below holds a topic once.
  topicCalls.emplace_back(topic, true);
  subscribed.insert(topic);
  return Task<TaskResult>::resolved({true, {}});
}

Task<PushMessaging::TaskResult> FakePushMessaging::unsubscribe(const std::string& topic) {
  topicCalls.emplace_back(topic, false);
  subscribed.erase(topic);
  return Task<TaskResult>::resolved({true, {}});
}

Task<PushMessaging::TaskResult> FakePushMessaging::requestPermission() {
  ++permissionRequests;
  return Task<TaskResult>::resolved({true, {}});
}

int FakeLocalNotifications::schedule(const NotificationParams& p) {
  ScheduledNotification s;
  s.params = p;
  // An id of 0 or less takes the next free number; a positive one is kept and leaves the counter
  // alone. From nextId 1, ids 0, 7, 0 become 1, 7, 2.
  if (s.params.id <= 0) s.params.id = nextId++;
  s.fireAtUnixSeconds = p.delaySeconds;
  items.push_back(s);
  return s.params.id;
}

std::shared_ptr<OfferwallPlacement> FakeOfferwall::createPlacement(const std::string& name) {
  placements.push_back(std::make_shared<OfferwallPlacement>(name));
  return placements.back();
}

void FakeOfferwall::showContent(const std::shared_ptr<OfferwallPlacement>& p) {
  ++shows;
  if (!p) return;
  // Cleared before the event, so its handlers see the content as spent. A null placement is
  // counted but raises nothing.
  p->contentReady = false;
  onContentShow.invoke(*p);
}

void FakeOfferwall::connect(bool success, const std::string& error) {
  connected = success;
  if (success)
    onConnectSuccess.invoke();
  else
    onConnectFailure.invoke(error);
}

// The placement must not be null. It is marked ready between the two events, so a handler of the
// first cannot yet rely on contentReady.
void FakeOfferwall::makeReady(const std::shared_ptr<OfferwallPlacement>& p) {
  onRequestSuccess.invoke(*p);
  p->contentReady = true;
  onContentReady.invoke(*p);
}

Services TestServices::asServices() const {
  Services s;
  s.adMediation = adMediation;
  s.fallbackAds = fallbackAds;
  s.analytics = analytics;
  s.engineAnalytics = engineAnalytics;
  s.attribution = attribution;
  s.social = social;
  s.remoteConfig = remoteConfig;
  s.cloudConfig = cloudConfig;
  s.push = push;
  s.notifications = notifications;
  s.offerwall = offerwall;
  return s;
}

TestServices installTestServices() {
  TestServices t;
  // The services and the returned struct share the same doubles, so what the test drives is what
  // the game uses.
  setServices(t.asServices());
  return t;
}

}  // namespace engine::doubles
