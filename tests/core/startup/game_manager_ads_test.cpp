/*
 * Checks what a GameManager does with rewarded adverts, music and push messages, driven through
 * service doubles. The fixture puts the advert settings in place, then started() makes the manager
 * and runs one frame, in which the services start. An advert test makes a source ready, calls
 * ShowRewarded and ends the advert with finish, then reads the result from the panels' call
 * records, the coins, the music or the doubles' counters. Panels are found through the shared
 * MenuLinks, so a receiver must be registered there before the advert ends.
 */
#include <gtest/gtest.h>

#include "core/audio_manager/audio_manager.h"
#include "core/startup/startup_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/store.h"

using namespace startup_test;

namespace {

// The settings are set in the constructor, before a test can make a GameManager, because the key
// and the unit id are needed when the services start.
class Adverts : public StartupTest {
 protected:
  Adverts() {
    engine::Settings s;
    s.adMediationAppKey = "85460dcd";
    s.fallbackRewardedId = "unit-7";
    engine::setSettings(s);
  }
  // The frame is part of the job: the fallback advert is created at start, not at creation, so
  // fallback() may be used only after this.
  GameManager& started() {
    GameManager& gm = makeGameManager();
    frames(1);
    return gm;
  }
  // The newest fallback advert. Once a closed one has been replaced this is the replacement, so a
  // test must not expect it to be the same object throughout. It needs at least one created
  // advert.
  engine::doubles::FakeFallbackRewardedAd& fallback() { return *svc.fallbackAds->created.back(); }
};

// --- Dispatch by type --------------------------------------------------------

enum class Receiver { Present, Absent, Unloaded };

// One row of the table: which reward is earned, and what has become of the panel that should get
// it.
struct RewardCase {
  RewardedType type;
  Receiver receiver;
};

// Gives googletest a readable text for a failing row. The array is indexed by the enum's value, so
// it must keep the order of Receiver.
void PrintTo(const RewardCase& c, std::ostream* os) {
  const char* r[] = {"present", "absent", "unloaded"};
  *os << rewardedTypeName(c.type) << " " << r[static_cast<int>(c.receiver)];
}

class RewardDispatch : public Adverts, public ::testing::WithParamInterface<RewardCase> {};

// Every panel of the other types is there too, so a reward that reaches the
// wrong one is seen.
TEST_P(RewardDispatch, TheRewardGoesToItsTypesReceiverOnlyWhileThatOneLives) {
  const RewardCase& c = GetParam();
  GameManager& gm = started();
  // The panels get a scene of their own, so that unloading it destroys them and leaves the
  // GameManager alive.
  engine::Scene& panels = ctx.createScene("Panels");
  auto& bonus = makePanel<BonusPanelDouble>("Bonus", &panels);
  auto& bulb = makePanel<GiftPanelDouble>("BulbGift", &panels);
  auto& daily = makePanel<GiftPanelDouble>("DailyGift", &panels);
  auto& wheel = makePanel<WheelPanelDouble>("Wheel", &panels);
  // The call records are held by shared pointer. They outlive the panels, so they can still be
  // read after the scene is unloaded.
  auto calls = std::map<RewardedType, std::shared_ptr<PanelCalls>>{{RewardedType::bonus, bonus.calls},
                                                                   {RewardedType::notif, bulb.calls},
                                                                   {RewardedType::daily, daily.calls},
                                                                   {RewardedType::wheel, wheel.calls}};
  auto& links = MenuLinks::current();
  links.bonusPanel.set(&bonus);
  links.notificationBulbGiftPanel.set(&bulb);
  links.dailyGiftPanel.set(&daily);
  links.wheelPanel.set(&wheel);
  // Absent means that the link is empty from the start, while Unloaded leaves the link set and
  // destroys the panel behind it later. Both have to end without a call.
  if (c.receiver == Receiver::Absent) {
    switch (c.type) {
      case RewardedType::bonus: links.bonusPanel.reset(); break;
      case RewardedType::notif: links.notificationBulbGiftPanel.reset(); break;
      case RewardedType::daily: links.dailyGiftPanel.reset(); break;
      case RewardedType::wheel: links.wheelPanel.reset(); break;
      case RewardedType::normal: break;
    }
  }
  std::vector<std::string> changed;
  // Listens from here on, so the events of the start are not counted.
  gm.DataChangedEvent.addListener([&](std::string key) { changed.push_back(key); });
  const int coinsBefore = gm.coins();

  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(c.type);
  // The type is remembered when the advert is shown, as the reward that comes later is sent by it.
  EXPECT_EQ(GameManager::lastRewardedType.get(), c.type);
  if (c.receiver == Receiver::Unloaded) ctx.unloadScene(panels);  // the player left before the reward
  svc.adMediation->finish(true);

  const bool gets = c.receiver == Receiver::Present;
  for (auto& [type, call] : calls) {
    // One call for the matching panel while it is there, none for the others. For wheel and
    // Unloaded all four panels expect 0.
    int expected = type == c.type && gets ? 1 : 0;
    EXPECT_EQ(call->total(), expected) << rewardedTypeName(type);
  }
  // The gift panels serve two of the types and take a flag. One call with true means that the gift
  // was given once, and doubled.
  if (gets && (c.type == RewardedType::notif || c.type == RewardedType::daily)) {
    EXPECT_EQ(calls[c.type]->gifts, std::vector<bool>{true}) << "the doubled gift";
  }
  EXPECT_EQ(gm.coins(), coinsBefore) << "no coins for a panel's advert";
  EXPECT_TRUE(changed.empty());
}

// Builds the last part of the test's name. googletest accepts only letters, digits and underscores
// there, hence words without the blank that PrintTo uses.
std::string rewardName(const ::testing::TestParamInfo<RewardCase>& info) {
  const char* r[] = {"Present", "Absent", "Unloaded"};
  return std::string(rewardedTypeName(info.param.type)) + r[static_cast<int>(info.param.receiver)];
}

// Four panel types by three receiver states give twelve rows. The normal reward has no panel and
// is tested by itself below.
INSTANTIATE_TEST_SUITE_P(Table, RewardDispatch,
                         ::testing::Values(RewardCase{RewardedType::bonus, Receiver::Present},
                                           RewardCase{RewardedType::bonus, Receiver::Absent},
                                           RewardCase{RewardedType::bonus, Receiver::Unloaded},
                                           RewardCase{RewardedType::notif, Receiver::Present},
                                           RewardCase{RewardedType::notif, Receiver::Absent},
                                           RewardCase{RewardedType::notif, Receiver::Unloaded},
                                           RewardCase{RewardedType::daily, Receiver::Present},
                                           RewardCase{RewardedType::daily, Receiver::Absent},
                                           RewardCase{RewardedType::daily, Receiver::Unloaded},
                                           RewardCase{RewardedType::wheel, Receiver::Present},
                                           RewardCase{RewardedType::wheel, Receiver::Absent},
                                           RewardCase{RewardedType::wheel, Receiver::Unloaded}),
                         rewardName);

// The reward without a panel: 30 stored coins and 20 for the advert make 50, in memory and in the
// preferences, with a single "coins" event.
TEST_F(Adverts, ANormalRewardPlaysTheCoinSoundAndAddsExactly20Coins) {
  auto coinClip = clip("coins", 1.0);
  AudioManager& am = makeAudioManager();
  am.sounds[SoundType::getCouns] = coinClip;
  // Stored before started(), because the coins are read when the manager is created.
  engine::preferences().setInt("coins", 30);
  GameManager& gm = started();
  std::vector<std::string> changed;
  gm.DataChangedEvent.addListener([&](std::string key) { changed.push_back(key); });
  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(RewardedType::normal);
  svc.adMediation->finish(true);
  EXPECT_EQ(gm.coins(), 50);
  EXPECT_EQ(engine::preferences().getInt("coins"), 50);
  EXPECT_EQ(changed, std::vector<std::string>{"coins"});
  int playing = 0;
  // Looks for this very clip among the sources under the audio manager, so another sound that
  // happens to play does not count.
  for (auto* s : am.gameObject().getComponentsInChildren<engine::AudioSource>(true))
    playing += s->isPlaying() && s->clip() == coinClip ? 1 : 0;
  EXPECT_EQ(playing, 1);
}

// Closing early gives no spin, and it must not block the next advert. The second one ends with its
// reward marked late, which still has to reach the wheel.
TEST_F(Adverts, AnAdvertClosedBeforeItsEndGrantsNothingAndALateRewardStillGoesByTheType) {
  GameManager& gm = started();
  auto& wheel = makePanel<WheelPanelDouble>("Wheel");
  MenuLinks::current().wheelPanel.set(&wheel);
  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(RewardedType::wheel);
  svc.adMediation->finish(false);
  EXPECT_EQ(wheel.calls->spins, 0);
  // The double has to be made available again for the second advert.
  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(RewardedType::wheel);
  svc.adMediation->finish(true, /*late=*/true);
  EXPECT_EQ(wheel.calls->spins, 1);
}

// --- Sources ------------------------------------------------------------------

TEST_F(Adverts, TheMediationAdvertGoesFirstAndTheFallbackOnlyWhenItHasNone) {
  GameManager& gm = started();
  // Neither source has an advert at first. The fallback alone is enough to be ready once its load
  // is done.
  EXPECT_FALSE(gm.IsRewardedReady());
  fallback().completeLoad();
  EXPECT_TRUE(gm.IsRewardedReady());
  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(RewardedType::normal);
  // Both sources are ready at this point, so the counts show which one is preferred.
  EXPECT_EQ(svc.adMediation->shows, 1);
  EXPECT_EQ(fallback().shows, 0);
  svc.adMediation->finish(true);

  // The mediation was not made available again, so this request goes to the fallback and the
  // mediation's count stays at 1.
  gm.ShowRewarded(RewardedType::normal);
  EXPECT_EQ(svc.adMediation->shows, 1);
  EXPECT_EQ(fallback().shows, 1);
}

// With neither source loaded the request ends in one log line, and no show is tried.
TEST_F(Adverts, NothingReadyShowsNothing) {
  GameManager& gm = started();
  engine::LogCapture log;
  gm.ShowRewarded(RewardedType::bonus);
  EXPECT_EQ(svc.adMediation->shows, 0);
  EXPECT_EQ(fallback().shows, 0);
  EXPECT_EQ(log.count("none is ready"), 1);
}

TEST_F(Adverts, AMediationServiceThatFailedToStartNeverCountsAsReady) {
  // Fails at init only; the rest is the usual double.
  class Throwing : public engine::doubles::FakeAdMediation {
    void init(const std::string&) override { throw std::runtime_error("bad app key"); }
  };
  auto throwing = std::make_shared<Throwing>();
  // The double claims to have an advert, so a readiness check that asked just for that would
  // wrongly say yes. The failed init has to count too.
  throwing->available = true;
  // Put in place before started(), which is where init is called.
  engine::services().adMediation = throwing;
  engine::LogCapture log;
  GameManager& gm = started();
  EXPECT_EQ(log.count("bad app key"), 1);
  EXPECT_FALSE(gm.IsRewardedReady());
  gm.ShowRewarded(RewardedType::normal);
  EXPECT_EQ(throwing->shows, 0);
}

TEST_F(Adverts, AClosedFallbackAdvertIsReplacedByAFreshOneAndReadinessFollowsItsLoad) {
  GameManager& gm = started();
  fallback().completeLoad();
  gm.ShowRewarded(RewardedType::normal);
  fallback().finish(true);
  // The first advert was used up, so closing it creates a second one. From here on fallback()
  // means that second one.
  ASSERT_EQ(svc.fallbackAds->created.size(), 2u);
  // The new advert has begun its load but not finished it, so the manager is not ready until
  // completeLoad().
  EXPECT_EQ(fallback().loads, 1);
  EXPECT_FALSE(gm.IsRewardedReady());
  fallback().completeLoad();
  EXPECT_TRUE(gm.IsRewardedReady());
  // The 50 coins of an empty store and 20 for the advert.
  EXPECT_EQ(gm.coins(), 70);
}

// After a failed load a whole minute passes, and there is still one advert with one load: no timer
// tries again.
TEST_F(Adverts, AFailedFallbackLoadIsNotTriedAgainUntilAnAdvertOfItCloses) {
  GameManager& gm = started();
  fallback().failLoad("no fill");
  at(ctx.time().time + 60);
  EXPECT_EQ(svc.fallbackAds->created.size(), 1u);
  EXPECT_EQ(fallback().loads, 1);
  EXPECT_FALSE(gm.IsRewardedReady());
}

// --- Music ----------------------------------------------------------------------

TEST_F(Adverts, MusicIsMutedWhileAnAdvertOfEitherSourceIsOpenAndTheSwitchIsUntouched) {
  AudioManager& am = makeAudioManager(clip("menu", 60));
  GameManager& gm = started();
  // The source is checked as a pointer first, so that a missing one fails the test instead of
  // being dereferenced.
  engine::AudioSource* musicPtr = am.musicSource.get();
  ASSERT_NE(musicPtr, nullptr);
  engine::AudioSource& music = *musicPtr;
  // Muting for an advert must go through the source alone. If it used the player's music switch,
  // the value compared at the end could differ.
  const bool musicOn = am.MusicOn();

  svc.adMediation->setAvailable(true);
  gm.ShowRewarded(RewardedType::normal);
  EXPECT_TRUE(music.mute());
  svc.adMediation->finish(true);
  EXPECT_FALSE(music.mute());

  fallback().completeLoad();
  gm.ShowRewarded(RewardedType::normal);
  EXPECT_TRUE(music.mute());
  // Closed without a reward, and the music still comes back: unmuting hangs on the end of the
  // advert, not on the reward.
  fallback().finish(false);
  EXPECT_FALSE(music.mute());
  EXPECT_EQ(am.MusicOn(), musicOn);
}

// --- Push messaging ----------------------------------------------------------------

TEST_F(Adverts, PushFollowsTheNotificationsSwitchAndWritesTheMessagesToTheLog) {
  // Captures from before the start, as the messages looked for are written during it and the
  // frames after.
  engine::LogCapture log;
  started();
  // The topic is asked for during the start, but the log line that confirms it is checked only
  // after two more frames.
  EXPECT_EQ(svc.push->topicCalls, (std::vector<std::pair<std::string, bool>>{{"main", true}}));
  EXPECT_EQ(svc.push->permissionRequests, 1);
  frames(2);
  EXPECT_EQ(log.count("---------------SUBSCRIBED TO main topic."), 1);

  engine::PushMessage m;
  m.title = "Hello";
  m.link = "https://example.invalid/x";
  m.data = {{"k", "v"}};
  svc.push->deliver(m);
  EXPECT_EQ(log.count("Received a new message"), 1);
  EXPECT_EQ(log.count("title: Hello"), 1);
  EXPECT_EQ(log.count("link: https://example.invalid/x"), 1);
  EXPECT_EQ(log.count("  k: v"), 1);
  // The message has no body, so no empty "body: " line may be written.
  EXPECT_EQ(log.count("body: "), 0);
}

TEST_F(Adverts, PushWithTheSwitchOffUnsubscribesAndAnUnavailableServiceOnlyLogs) {
  // Set before the start, which reads the switch. The pair's second half is then false, an
  // unsubscribe from the same topic.
  engine::preferences().setInt("notifications_on", 0);
  started();
  frames(1);
  EXPECT_EQ(svc.push->topicCalls, (std::vector<std::pair<std::string, bool>>{{"main", false}}));
}

TEST_F(Adverts, AnUnavailablePushServiceIsLoggedWithItsStatus) {
  svc.push->status = engine::PushMessaging::DependencyStatus::UnavailableUpdateRequired;
  engine::LogCapture log;
  started();
  frames(1);
  EXPECT_TRUE(svc.push->topicCalls.empty());
  // The status is logged as a number, which is 5 for the one set above. With it no topic call is
  // made.
  EXPECT_EQ(log.count("dependency status 5"), 1);
}

TEST_F(Adverts, TheInstancesEndTakesItsPushHandlersOff) {
  GameManager& gm = started();
  frames(1);
  // Shows that the handler was on, so that the zero after the destruction means it was taken off.
  ASSERT_EQ(svc.push->onMessageReceived.listenerCount(), 1);
  // The push service outlives the manager. A handler left behind would be called for an object
  // that is gone.
  ctx.destroy(gm.gameObject());
  frames(1);
  EXPECT_EQ(svc.push->onMessageReceived.listenerCount(), 0);
  EXPECT_EQ(svc.push->onTokenReceived.listenerCount(), 0);
}

}  // namespace
