/*
 * Checks how the set of services is put together: the desktop ones a context installs, the test
 * doubles that can replace them, and the settings that shape the desktop ones. services() returns
 * the set of the current context, so each test builds a World first and reaches the services
 * through that call. With doubles, the code under test uses the common interface while the test
 * plays the outside world through the handles it got at installation.
 */
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "engine/services/services.h"
#include "support/service_doubles.h"
#include "services_test_support.h"

using engine::services;
using engine::Settings;
using services_test::readLines;
using services_test::TempDir;
using services_test::World;

TEST(Services, EachContextGetsItsOwnDesktopStandIns) {
  TempDir dir;
  // Keeps the first analytics object alive beyond its world. Its address therefore cannot be
  // reused, and the comparison at the end really tells two objects apart.
  std::shared_ptr<engine::Analytics> first;
  {
    World w(dir.path());
    engine::Services& s = services();
    for (bool present : {s.adMediation != nullptr, s.fallbackAds != nullptr, s.analytics != nullptr,
                         s.engineAnalytics != nullptr, s.attribution != nullptr, s.social != nullptr,
                         s.remoteConfig != nullptr, s.cloudConfig != nullptr, s.push != nullptr,
                         s.notifications != nullptr, s.offerwall != nullptr, s.advertOverlay != nullptr})
      EXPECT_TRUE(present);
    // Repeated calls give the same set, so the reference s stays good for this world.
    EXPECT_EQ(&services(), &s);
    first = s.analytics;
    s.analytics->logEvent("from_the_context");
    EXPECT_EQ(readLines(dir / engine::EventLineWriter::kFileName).size(), 1u);

    // The whole desktop set runs together: the mediation advert through the
    // shared overlay.
    s.adMediation->init(engine::settings().adMediationAppKey);
    // Just past the default advert load time of 2 seconds.
    w.advance(2.1);
    ASSERT_TRUE(s.adMediation->isRewardedVideoAvailable());
    s.adMediation->showRewardedVideo();
    EXPECT_TRUE(s.advertOverlay->state().visible);
  }
  World again(dir.path());
  EXPECT_NE(services().analytics, first);
}

TEST(Services, TestDoublesReplaceTheStandInsAndAreDrivenByHand) {
  TempDir dir;
  World w(dir.path());
  // Has to follow the World, whose own services it replaces; t holds the concrete doubles behind
  // the interfaces in s.
  auto t = engine::doubles::installTestServices();
  engine::Services& s = services();
  EXPECT_EQ(s.advertOverlay, nullptr);

  std::vector<std::string> calls;
  s.adMediation->onRewarded.addListener([&] { calls.push_back("rewarded"); });
  s.adMediation->onRewardedVideoClosed.addListener([&] { calls.push_back("closed"); });
  // No advert is available yet. The attempt is counted, hence two shows below, but it leads to no
  // callback.
  s.adMediation->showRewardedVideo();
  t.adMediation->setAvailable(true);
  s.adMediation->showRewardedVideo();
  // Late means that the reward comes after the closing, an order that game code has to cope with.
  t.adMediation->finish(true, /*late=*/true);
  EXPECT_EQ(t.adMediation->shows, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"closed", "rewarded"}));

  auto ad = s.fallbackAds->createRewardedAd("unit-1");
  ad->load();
  EXPECT_FALSE(ad->isLoaded());
  // A failed load does not spoil the advert object: the completion that follows still makes it
  // loaded.
  t.fallbackAds->created[0]->failLoad("no fill");
  t.fallbackAds->created[0]->completeLoad();
  EXPECT_TRUE(ad->isLoaded());

  s.cloudConfig->setDefaults(engine::ConfigValues(engine::Json{{"story_order", "Tom"}}));
  auto fetch = s.cloudConfig->fetch();
  EXPECT_FALSE(fetch.done());
  t.cloudConfig->answer(true, engine::ConfigValues(engine::Json{{"story_order", "Joe/Tom"}}));
  EXPECT_TRUE(fetch.get().ok);
  // The double keeps the two stages of the real one: the fetched order stays hidden until it is
  // activated.
  EXPECT_EQ(s.cloudConfig->getString("story_order"), "Tom");
  s.cloudConfig->activateFetched();
  EXPECT_EQ(s.cloudConfig->getString("story_order"), "Joe/Tom");

  s.analytics->setUserProperty("EN_Users", "True");
  EXPECT_EQ(t.analytics->properties, (std::vector<std::pair<std::string, std::string>>{{"EN_Users", "True"}}));

  t.notifications->launch = engine::NotificationCallback{3, "bulb_notification"};
  // Reading the launch callback uses it up, as with the desktop service, so the second call finds
  // none.
  EXPECT_EQ(s.notifications->launchCallback()->callbackData, "bulb_notification");
  EXPECT_FALSE(s.notifications->launchCallback());

  // Starts at a value no answer here gives, so 45 can only come from the callback.
  int balance = -1;
  s.offerwall->onBalance.addListener([&](const std::string&, int b) { balance = b; });
  s.offerwall->getCurrencyBalance();
  t.offerwall->answerBalance("Lamps", 45);
  EXPECT_EQ(t.offerwall->balanceRequests, 1);
  EXPECT_EQ(balance, 45);
}

TEST(Services, DesktopSettingsAreOptionalAndChecked) {
  // Starts from the application's own settings, so that only the desktop block differs between the
  // cases below.
  auto base = engine::readTextFile(engine::defaultAppDataFolder() / "settings.json");
  ASSERT_TRUE(base) << base.error();
  auto doc = engine::parseJson(*base, "settings").value();

  // Without the block each desktop setting takes its built-in default.
  doc.erase("desktop");
  auto plain = Settings::fromJsonText(doc.dump(), "settings");
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_TRUE(plain->desktop.advertsAvailable);
  EXPECT_DOUBLE_EQ(plain->desktop.advertLoadSeconds, 2);

  doc["desktop"] = {{"advertsAvailable", false}, {"advertSeconds", 1.5}, {"offerwallPerShow", 3}, {"offerwallCurrency", "Stars"}};
  auto set = Settings::fromJsonText(doc.dump(), "settings");
  ASSERT_TRUE(set) << set.error();
  EXPECT_FALSE(set->desktop.advertsAvailable);
  EXPECT_DOUBLE_EQ(set->desktop.advertSeconds, 1.5);
  EXPECT_EQ(set->desktop.offerwallPerShow, 3);
  EXPECT_EQ(set->desktop.offerwallCurrency, "Stars");
  // Not named in the block, so it keeps its default: a partial block does not reset the rest.
  EXPECT_TRUE(set->desktop.fallbackAdvertsAvailable);

  // One fault each: a wrong type, a negative duration, a fraction where a whole number is due, an
  // empty currency name, and a block that is no object.
  for (engine::Json bad : {engine::Json{{"advertsAvailable", "yes"}}, engine::Json{{"advertSeconds", -1}},
                           engine::Json{{"offerwallPerShow", 2.5}}, engine::Json{{"offerwallCurrency", ""}}, engine::Json::array()}) {
    doc["desktop"] = bad;
    auto r = Settings::fromJsonText(doc.dump(), "settings");
    EXPECT_FALSE(r) << bad.dump();
    // The check above does not stop the test, so the error is read only when there is one.
    if (!r) {
      EXPECT_NE(r.error().find("desktop"), std::string::npos) << r.error();
    }
  }
}
