#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/desktop_adverts.h"
#include "services_test_support.h"

using engine::AdvertOverlay;
using engine::DesktopAdMediation;
using engine::DesktopFallbackAdNetwork;
using engine::Settings;
using services_test::TempDir;
using services_test::World;

namespace {

// Records the callbacks of both advert sources in the order they came.
struct Trace {
  // Several sources can be attached to one Trace, and their calls then share this list in order of
  // arrival.
  std::vector<std::string> calls;
  void attach(engine::AdMediation& m) {
    m.onRewardedVideoOpened.addListener([this] { calls.push_back("opened"); });
    m.onRewardedVideoClosed.addListener([this] { calls.push_back("closed"); });
    m.onRewarded.addListener([this] { calls.push_back("rewarded"); });
    m.onAvailabilityChanged.addListener([this](bool a) { calls.push_back(a ? "available" : "unavailable"); });
    m.onShowFailed.addListener([this](const std::string& e) { calls.push_back("show failed: " + e); });
  }
  void attach(engine::FallbackRewardedAd& ad) {
    ad.onLoaded.addListener([this] { calls.push_back("loaded"); });
    ad.onFailedToLoad.addListener([this](const std::string& e) { calls.push_back("failed to load: " + e); });
    ad.onOpening.addListener([this] { calls.push_back("opening"); });
    ad.onEarnedReward.addListener([this] { calls.push_back("earned"); });
    ad.onClosed.addListener([this] { calls.push_back("closed"); });
  }
};

// Members are constructed in the order declared: the folder before the world that gets its path,
// then the overlay, then the two sources that share it. Keep that order when adding a member.
struct Adverts {
  explicit Adverts(Settings::Desktop d = {}) : world(dir.path(), d) {}
  TempDir dir;
  World world;
  std::shared_ptr<AdvertOverlay> overlay = std::make_shared<AdvertOverlay>(world.ctx);
  std::shared_ptr<DesktopAdMediation> mediation = std::make_shared<DesktopAdMediation>(world.ctx, overlay);
  DesktopFallbackAdNetwork fallback{world.ctx, overlay};
  Trace trace;
};

using Calls = std::vector<std::string>;

}  // namespace

// Loading takes about two seconds: not ready at 1.9, ready at 2.1. The countdown is five: 3 are
// left after 2, and another 3.1 carry it past the end.
TEST(DesktopAdMediation, ReadyAfterLoadingThenRewardsWhenTheCountdownEnds) {
  Adverts a;
  a.trace.attach(*a.mediation);
  a.mediation->init("0a1b2c3d");
  a.world.advance(1.9);
  EXPECT_FALSE(a.mediation->isRewardedVideoAvailable()) << "still loading";
  a.world.advance(0.2);
  ASSERT_TRUE(a.mediation->isRewardedVideoAvailable());

  a.mediation->showRewardedVideo();
  EXPECT_TRUE(a.overlay->state().visible);
  EXPECT_EQ(a.overlay->state().network, "ad mediation");
  a.world.advance(2);
  EXPECT_NEAR(a.overlay->state().secondsLeft, 3, 0.05);
  // Showing uses up the loaded advert, so it is reported unavailable before it opens.
  EXPECT_EQ(a.trace.calls, (Calls{"available", "unavailable", "opened"}));

  a.world.advance(3.1);
  EXPECT_FALSE(a.overlay->state().visible);
  EXPECT_EQ(a.trace.calls, (Calls{"available", "unavailable", "opened", "rewarded", "closed"}));
  // The next advert loads after the close.
  a.world.advance(2.1);
  EXPECT_TRUE(a.mediation->isRewardedVideoAvailable());
}

TEST(DesktopAdMediation, EarlyCloseForfeitsTheReward) {
  Adverts a;
  a.trace.attach(*a.mediation);
  a.mediation->init("0a1b2c3d");
  a.world.advance(2.1);
  a.mediation->showRewardedVideo();
  a.world.advance(1);
  a.overlay->close();
  EXPECT_FALSE(a.overlay->state().visible);
  // One of five seconds has passed, and closing freezes the count at 4 instead of clearing it.
  EXPECT_NEAR(a.overlay->state().secondsLeft, 4, 0.05);
  // Six seconds is more than the four that were left, so a countdown still running behind the
  // closed overlay would give its reward here.
  a.world.advance(6);
  EXPECT_EQ(std::count(a.trace.calls.begin(), a.trace.calls.end(), "rewarded"), 0);
  EXPECT_EQ(std::count(a.trace.calls.begin(), a.trace.calls.end(), "closed"), 1);
}

TEST(DesktopAdMediation, LateRewardArrivesAfterTheClose) {
  Settings::Desktop d;
  d.rewardAfterClose = true;
  Adverts a(d);
  a.trace.attach(*a.mediation);
  a.mediation->init("0a1b2c3d");
  a.world.advance(2.1);
  a.mediation->showRewardedVideo();
  // Ends the countdown at once. The close is reported within this call, and the reward only when
  // time moves on.
  a.overlay->skipToEnd();
  EXPECT_EQ(a.trace.calls.back(), "closed");
  a.world.advance(0.05);
  EXPECT_EQ(a.trace.calls.back(), "rewarded");
}

TEST(DesktopAdMediation, NoAdvertWhenTheSettingsSayNone) {
  Settings::Desktop d;
  d.advertsAvailable = false;
  Adverts a(d);
  a.trace.attach(*a.mediation);
  a.mediation->init("0a1b2c3d");
  a.world.advance(10);
  EXPECT_FALSE(a.mediation->isRewardedVideoAvailable());
  a.mediation->showRewardedVideo();
  EXPECT_FALSE(a.overlay->state().visible);
  a.world.advance(0.05);
  // The failed show is the only entry: ten seconds of waiting brought no change of availability.
  EXPECT_EQ(a.trace.calls, (Calls{"show failed: no advert available"}));
}

TEST(DesktopAdMediation, NoAppKeyNoStart) {
  Adverts b;
  engine::LogCapture log;
  b.mediation->init("");
  b.world.advance(3);
  EXPECT_FALSE(b.mediation->isRewardedVideoAvailable());
  EXPECT_EQ(log.count("no app key"), 1);
}

TEST(DesktopFallbackAds, FailedLoadThenAFreshAdvertLoadsAndRewards) {
  Settings::Desktop d;
  // Only the fallback network is left without adverts here; the mediation has a setting of its
  // own.
  d.fallbackAdvertsAvailable = false;
  Adverts a(d);
  auto first = a.fallback.createRewardedAd("unit-1");
  a.trace.attach(*first);
  first->load();
  a.world.advance(2.1);
  EXPECT_FALSE(first->isLoaded());
  EXPECT_EQ(a.trace.calls, (Calls{"failed to load: no fill"}));

  // The network has fill again; a new advert is created and loaded.
  Settings s = engine::settings();
  s.desktop.fallbackAdvertsAvailable = true;
  engine::setSettings(s);
  auto second = a.fallback.createRewardedAd("unit-1");
  a.trace.attach(*second);
  second->load();
  EXPECT_FALSE(second->isLoaded()) << "loading takes its delay";
  a.world.advance(2.1);
  ASSERT_TRUE(second->isLoaded());
  second->show();
  EXPECT_FALSE(second->isLoaded()) << "an advert shows once";
  EXPECT_EQ(a.overlay->state().network, "fallback network");
  a.world.advance(5.1);
  // Both adverts write to the same trace, so the first one's failure stands ahead of the second
  // one's events. This source reports the reward before the close, as the mediation does by
  // default.
  EXPECT_EQ(a.trace.calls, (Calls{"failed to load: no fill", "loaded", "opening", "earned", "closed"}));
}

TEST(AdvertOverlay, OneAdvertAtATime) {
  Adverts a;
  a.mediation->init("0a1b2c3d");
  auto ad = a.fallback.createRewardedAd("unit-1");
  ad->load();
  // One step of 2.1 seconds covers both loads, since they run side by side.
  a.world.advance(2.1);
  a.mediation->showRewardedVideo();
  ad->show();  // refused while the mediation advert is on screen
  EXPECT_EQ(a.overlay->state().network, "ad mediation");
  // A refused show does not use up the advert, which is why the same one can be shown once the
  // overlay is closed.
  EXPECT_TRUE(ad->isLoaded());
  a.overlay->close();
  ad->show();
  EXPECT_EQ(a.overlay->state().network, "fallback network");
}
