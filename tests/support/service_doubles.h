/*
 * Stands in for the outside services a game talks to, with one double per interface. Calls from
 * the game land in public counters and lists that a test reads, and replies come from extra
 * methods that the interfaces do not have. Most requests stay open until such a method is called,
 * but push calls return tasks that are already resolved. TestServices holds one set of doubles and
 * hands the same objects out as plain Services.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/services.h"

// Doubles of the outside services that tests drive by hand: nothing happens
// until the test says so, and every call is recorded.
namespace engine::doubles {

// The test offers an advert with setAvailable(true), the game shows it, and finish ends it.
// Showing takes the offer away, so each further advert needs a new setAvailable(true).
class FakeAdMediation : public AdMediation {
 public:
  void init(const std::string& appKey) override { appKeys.push_back(appKey); }
  void shouldTrackNetworkState(bool track) override { trackNetwork = track; }
  void validateIntegration() override { ++validations; }
  bool isRewardedVideoAvailable() const override { return available; }
  void showRewardedVideo() override;
  void onApplicationPause(bool p) override { pauses.push_back(p); }

  void setAvailable(bool a);
  // Ends the shown advert: watched or closed early; late sends the reward
  // after the close.
  void finish(bool watched, bool late = false);

  std::vector<std::string> appKeys;
  // Holds just the last value passed, unlike the lists, which keep each call.
  bool trackNetwork = false;
  int validations = 0;
  // Writing this field directly raises no event; setAvailable does.
  bool available = false;
  int shows = 0;
  // True from a successful show until finish, which does nothing while it is false.
  bool showing = false;
  std::vector<bool> pauses;
};

// One advert of one unit. load() merely counts the request; completeLoad or failLoad decides how
// it ends, and show() fails unless loaded is true.
class FakeFallbackRewardedAd : public FallbackRewardedAd {
 public:
  explicit FakeFallbackRewardedAd(std::string unit) : unit_(std::move(unit)) {}
  const std::string& unitId() const override { return unit_; }
  void load() override { ++loads; }
  bool isLoaded() const override { return loaded; }
  void show() override;

  void completeLoad();
  void failLoad(const std::string& error);
  // With late, the reward comes after the close event, to test a game that must not settle the
  // result too early.
  void finish(bool watched, bool late = false);

  int loads = 0;
  bool loaded = false;
  int shows = 0;

 private:
  std::string unit_;
};

class FakeFallbackAdNetwork : public FallbackAdNetwork {
 public:
  std::shared_ptr<FallbackRewardedAd> createRewardedAd(const std::string& unitId) override;
  // The same objects the game received, in order of creation, in their own type so that a test can
  // complete or fail them.
  std::vector<std::shared_ptr<FakeFallbackRewardedAd>> created;
};

class FakeAnalytics : public Analytics {
 public:
  // The name is copied into a string, as a view may not outlive the call.
  void logEvent(std::string_view name) override { events.emplace_back(name); }
  void setUserProperty(std::string_view name, std::string_view value) override {
    properties.emplace_back(std::string(name), std::string(value));
  }
  std::vector<std::string> events;
  // Name and value in call order; setting a property twice gives two entries, so the last one is
  // the current value.
  std::vector<std::pair<std::string, std::string>> properties;
};

class FakeEngineAnalytics : public EngineAnalytics {
 public:
  void customEvent(std::string_view name) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

class FakeAttribution : public Attribution {
 public:
  void trackEvent(std::string_view token) override { tokens.emplace_back(token); }
  std::vector<std::string> tokens;
};

// init() stores the completion step and leaves initialized false until completeInit runs, so a
// test can look at the game while it waits.
class FakeSocialSdk : public SocialSdk {
 public:
  bool isInitialized() const override { return initialized; }
  void init(std::function<void()> onInitComplete) override { pendingInit.push_back(std::move(onInitComplete)); }
  void activateApp() override { ++activations; }
  void logAppEvent(std::string_view name) override { events.emplace_back(name); }

  // Runs the waiting completion steps, the SDK then (not) initialised.
  void completeInit(bool success);

  bool initialized = false;
  int activations = 0;
  std::vector<std::string> events;
  // Several init calls may wait here together; one completeInit runs them in order and skips empty
  // functions.
  std::vector<std::function<void()>> pendingInit;
};

// A fetch is only counted, and its attributes are ignored. answer() does not look at the count, so
// a test can also send a reply without a request.
class FakeRemoteConfig : public RemoteConfig {
 public:
  void fetchConfigs(const Attributes&, const Attributes&) override { ++fetches; }
  // Null until the first successful answer. The pointer leads into current, so a later success
  // changes the values behind it.
  const ConfigValues* config() const override { return current ? &*current : nullptr; }
  // Completes a fetch: success installs values.
  void answer(bool success, ConfigValues values = {});
  int fetches = 0;
  std::optional<ConfigValues> current;
};

// Values pass through three stores: defaults are set by the game, fetched is filled by a
// successful answer, and active takes over fetched on activateFetched. Reads look at active and
// then at defaults.
class FakeCloudConfig : public CloudConfig {
 public:
  void setDefaults(ConfigValues d) override { defaults = std::move(d); }
  Task<ConfigFetchResult> fetch() override;
  bool activateFetched() override;
  // Fetched values that are not yet activated do not count.
  bool hasKey(std::string_view key) const override { return active.hasKey(key) || defaults.hasKey(key); }
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const override;
  double getFloat(std::string_view key, double fallback = 0) const override;
  bool getBool(std::string_view key, bool fallback = false) const override;

  // Resolves the pending fetches.
  void answer(bool success, ConfigValues values = {});

  ConfigValues defaults;
  ConfigValues active;
  // Empty before the first successful answer and again after activation; a second answer before
  // activation replaces it.
  std::optional<ConfigValues> fetched;
  // One task for each fetch still open; a single answer resolves them all with the same result.
  std::vector<Task<ConfigFetchResult>> pending;
  int activations = 0;
};

class FakePushMessaging : public PushMessaging {
 public:
  // Resolves at once with status, so a test for another outcome must set status before the game
  // asks.
  Task<DependencyStatus> checkAndFixDependencies() override { return Task<DependencyStatus>::resolved(status); }
  Task<TaskResult> subscribe(const std::string& topic) override;
  Task<TaskResult> unsubscribe(const std::string& topic) override;
  Task<TaskResult> requestPermission() override;
  std::set<std::string> topics() const override { return subscribed; }

  void deliver(const PushMessage& m) { onMessageReceived.invoke(m); }
  void sendToken(const std::string& t) { onTokenReceived.invoke(t); }

  DependencyStatus status = DependencyStatus::Available;
  std::set<std::string> subscribed;
  std::vector<std::pair<std::string, bool>> topicCalls;  // topic, subscribe?
  int permissionRequests = 0;
};

// Nothing fires by itself: scheduled entries stay in items for the test to read until cancelAll.
class FakeLocalNotifications : public LocalNotifications {
 public:
  void cancelAll() override {
    // nextId is not reset, so ids handed out before are not given out again by the counter.
    items.clear();
    ++cancels;
  }
  // Shares its counter with schedule, so the two do not hand out the same number.
  int newId() override { return nextId++; }
  int schedule(const NotificationParams& p) override;
  // Gives the callback once: the exchange leaves launch empty, and the next call returns nothing.
  std::optional<NotificationCallback> launchCallback() override { return std::exchange(launch, {}); }
  std::vector<ScheduledNotification> scheduled() const override { return items; }

  std::vector<ScheduledNotification> items;  // fireAt counts from 0
  std::optional<NotificationCallback> launch;
  int cancels = 0;
  int nextId = 1;
};

// A placement is created, requested, made ready by the test and then shown. requestContent just
// records the placement, and makeReady sends both the success and the ready event for it.
class FakeOfferwall : public Offerwall {
 public:
  bool isConnected() const override { return connected; }
  std::shared_ptr<OfferwallPlacement> createPlacement(const std::string& name) override;
  void requestContent(const std::shared_ptr<OfferwallPlacement>& p) override { requested.push_back(p); }
  void showContent(const std::shared_ptr<OfferwallPlacement>& p) override;
  void getCurrencyBalance() override { ++balanceRequests; }

  // A failed connect also sets connected back to false; the error text is used only then.
  void connect(bool success, const std::string& error = "refused");
  void makeReady(const std::shared_ptr<OfferwallPlacement>& p);
  // Balance answers go straight to the handlers and do not depend on an earlier request.
  void answerBalance(const std::string& currency, int balance) { onBalance.invoke(currency, balance); }
  void failBalance(const std::string& error) { onBalanceFailed.invoke(error); }

  bool connected = false;
  std::vector<std::shared_ptr<OfferwallPlacement>> placements;
  std::vector<std::shared_ptr<OfferwallPlacement>> requested;
  int shows = 0;
  int balanceRequests = 0;
};

// One of each, reachable both typed (to drive) and as the context's services.
struct TestServices {
  // Each new TestServices makes its own doubles, while a copy shares them. A default-made one is
  // therefore not what the game uses; the one returned by installTestServices is.
  std::shared_ptr<FakeAdMediation> adMediation = std::make_shared<FakeAdMediation>();
  std::shared_ptr<FakeFallbackAdNetwork> fallbackAds = std::make_shared<FakeFallbackAdNetwork>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeEngineAnalytics> engineAnalytics = std::make_shared<FakeEngineAnalytics>();
  std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
  std::shared_ptr<FakeSocialSdk> social = std::make_shared<FakeSocialSdk>();
  std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeCloudConfig> cloudConfig = std::make_shared<FakeCloudConfig>();
  std::shared_ptr<FakePushMessaging> push = std::make_shared<FakePushMessaging>();
  std::shared_ptr<FakeLocalNotifications> notifications = std::make_shared<FakeLocalNotifications>();
  std::shared_ptr<FakeOfferwall> offerwall = std::make_shared<FakeOfferwall>();

  Services asServices() const;
};

// Makes the doubles the current context's services and returns them.
TestServices installTestServices();

}  // namespace engine::doubles
