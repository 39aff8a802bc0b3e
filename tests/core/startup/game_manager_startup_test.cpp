/*
 * Follows a GameManager from its creation through the first frames, the timed gift offers and
 * pause and resume, to the conversion of dates. Creation runs the two controllers and reads the
 * coins; the frames after it start the advert, social, offerwall and push services. What the start
 * depends on, such as stored coins or due gifts, is therefore set before makeGameManager(). Time
 * moves in two separate ways: at() and frames() run the engine's frames, while
 * clock->advanceSeconds() moves the clock that gift dates are set by.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/startup/startup_fixture.h"
#include "engine/platform/date_time.h"
#include "engine/platform/time_zone.h"
#include "engine/prefs/store.h"

using namespace startup_test;
using engine::DateTime;

namespace {

// --- Creation ------------------------------------------------------------

TEST_F(StartupTest, CreationStartsTheControllersAndReschedulesOnceRemoteSettingsArrive) {
  GameManager& gm = makeGameManager();
  EXPECT_EQ(notifications->inits, 1);
  EXPECT_EQ(remoteConfig->inits, 1);
  EXPECT_EQ(gm.bonusCounter, -2);
  // The double reports its end only when told to, so this line plays the arrival of the remote
  // settings, and the notifications are scheduled again just for that.
  remoteConfig->OnInited.invoke();
  EXPECT_EQ(notifications->reschedules, 1);
  frames(1);
  EXPECT_EQ(ctx.time().targetFrameRate, 60);
}

// store fills the preferences before the manager exists and check looks at them afterwards. They
// are functions because each row writes and reads "coins" as another type.
struct CoinsCase {
  const char* name;
  std::function<void(engine::Preferences&)> store;
  int coins;
  std::function<void(engine::Preferences&)> check;
};

void PrintTo(const CoinsCase& c, std::ostream* os) { *os << c.name; }

class CoinsAtCreation : public StartupTest, public ::testing::WithParamInterface<CoinsCase> {};

TEST_P(CoinsAtCreation, ReadsTheStoredCoinsAndNeverOverwritesOnesItCannotRead) {
  auto& p = engine::preferences();
  GetParam().store(p);
  std::vector<std::string> changed;
  // The object is held so that the listener can be added before creation runs. With
  // makeGameManager() the "coins" event would be over before anyone listened.
  GameManager& gm = ctx.createHeldObject("GameManager").addComponent<GameManager>();
  gm.DataChangedEvent.addListener([&](std::string key) { changed.push_back(key); });
  ctx.release(gm.gameObject());
  EXPECT_EQ(gm.coins(), GetParam().coins);
  // One event in each row, also when the value could not be read.
  EXPECT_EQ(changed, std::vector<std::string>{"coins"});
  GetParam().check(p);
}

// A missing value becomes 50 and is stored. The text ends in the letter O, not a zero, so it is no
// number: the game goes on with 50 while the stored text stays as it was. The float is treated
// alike, and 7.5 is exact in binary, so comparing it with == is sound.
INSTANTIATE_TEST_SUITE_P(
    Table, CoinsAtCreation,
    ::testing::Values(
        CoinsCase{"Missing", [](auto&) {}, 50, [](auto& p) { EXPECT_EQ(p.getInt("coins", -1), 50); }},
        CoinsCase{"Stored", [](auto& p) { p.setInt("coins", 120); }, 120,
                  [](auto& p) { EXPECT_EQ(p.getInt("coins", -1), 120); }},
        CoinsCase{"AText", [](auto& p) { p.setString("coins", "12O"); }, 50,
                  [](auto& p) { EXPECT_EQ(p.getString("coins"), "12O"); }},
        CoinsCase{"AFloat", [](auto& p) { p.setFloat("coins", 7.5f); }, 50,
                  [](auto& p) { EXPECT_EQ(p.getFloat("coins"), 7.5f); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupTest, AControllerThatThrowsAtCreationIsLoggedAndTheRestStillRuns) {
  // Both controllers fail, so each must be caught by itself: one shared catch would log the first
  // and skip the second.
  notifications->throwOnInit = true;
  remoteConfig->throwOnInit = true;
  engine::preferences().setInt("coins", 77);
  engine::LogCapture log;
  GameManager& gm = makeGameManager();
  EXPECT_EQ(log.count("no notification channel"), 1);
  EXPECT_EQ(log.count("bad language file"), 1);
  // The coins and the counter are set as in a creation without errors, and the next frame still
  // starts the adverts.
  EXPECT_EQ(gm.coins(), 77);
  EXPECT_EQ(gm.bonusCounter, -2);
  frames(1);
  EXPECT_EQ(svc.adMediation->appKeys.size(), 1u) << "start goes on";
}

TEST_F(StartupTest, StartStartsEveryServiceOnceInOrder) {
  engine::Settings s;
  s.adMediationAppKey = "85460dcd";
  s.fallbackRewardedId = "unit-7";
  // Must come before the manager's first frame, where the key and the unit id are handed to the
  // services.
  engine::setSettings(s);
  makeGameManager();
  frames(1);
  EXPECT_EQ(svc.adMediation->appKeys, std::vector<std::string>{"85460dcd"});
  EXPECT_TRUE(svc.adMediation->trackNetwork);
  EXPECT_EQ(svc.adMediation->validations, 1);
  ASSERT_EQ(svc.fallbackAds->created.size(), 1u);
  EXPECT_EQ(svc.fallbackAds->created[0]->unitId(), "unit-7");
  EXPECT_EQ(svc.fallbackAds->created[0]->loads, 1);
  // The social SDK answers later: start leaves one open initialisation, and the activation follows
  // only when that is completed.
  EXPECT_EQ(svc.social->pendingInit.size(), 1u);
  svc.social->completeInit(true);
  EXPECT_EQ(svc.social->activations, 1);
  EXPECT_EQ(offerwall->inits, 1);
  // The push subscription is checked one frame later than the other services.
  frames(1);
  EXPECT_EQ(svc.push->subscribed, std::set<std::string>{"main"});
}

TEST_F(StartupTest, ASecondCopyStartsNothing) {
  makeGameManager();
  frames(1);
  GameManager& copy = makeGameManager("Copy");
  EXPECT_TRUE(copy.isCopy());
  // The handle can be asked whether the copy still exists. The reference must not be used once the
  // copy has been destroyed.
  engine::Handle<GameManager> copyHandle(copy);
  frames(2);
  EXPECT_TRUE(copyHandle.empty());
  // Still the counts of the first manager, so the copy has run neither the controllers nor the
  // services.
  EXPECT_EQ(notifications->inits, 1);
  EXPECT_EQ(svc.adMediation->appKeys.size(), 1u);
}

// --- Gift offers -----------------------------------------------------------

struct OfferCase {
  const char* name;
  // Holds for the whole run of 20 seconds; it is not changed between the offers.
  bool advertReady;
  bool bulbDue;
  bool dailyDue;
  std::vector<double> bulbOpens;   // seconds after start
  std::vector<double> dailyOpens;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class GiftTimeline : public StartupTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(GiftTimeline, OffersADueGiftAtStartAndAfter2_4_8_10sWhileAnAdvertIsReadyAndAt15sInAnyCase) {
  const OfferCase& c = GetParam();
  auto& bulb = makePanel<GiftPanelDouble>("BulbGift");
  auto& daily = makePanel<GiftPanelDouble>("DailyGift");
  MenuLinks::current().notificationBulbGiftPanel.set(&bulb);
  MenuLinks::current().dailyGiftPanel.set(&daily);
  // The gifts are made due before the manager exists, because the first offer comes at the start,
  // at second 0.
  if (c.bulbDue) dueBulbGift();
  if (c.dailyDue) dueDailyGift();
  svc.adMediation->setAvailable(c.advertReady);
  makeGameManager();
  // Runs past 15 s, the last of the start offers, so an offer too many would be seen as well.
  at(20);
  // An offer opens on a frame, which may fall a little after its second. An opening at 2.02 is
  // rounded to 2 and can be compared with the table.
  auto rounded = [](const std::vector<double>& v) {
    std::vector<double> out;
    for (double t : v) out.push_back(std::round(t));
    return out;
  };
  EXPECT_EQ(rounded(bulb.calls->opens), c.bulbOpens);
  EXPECT_EQ(rounded(daily.calls->opens), c.dailyOpens);
  if (!c.bulbOpens.empty()) {
    // Opening the bulb gift puts its date at the far end, so it is not due again until it is set
    // anew. It also moves the daily gift a day on, which keeps the two from coming together.
    EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveBulbGiftAt, {}), DateTime::maxValue());
    EXPECT_EQ(notifications->bulbSchedules, 1);
    // Equal to the instant even though 20 s of frames have run, as those do not move this clock.
    EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveDailyGiftAt, {}), clock->now().addDays(1));
  }
}

// With both due the bulb gift wins at 0 and the daily one stays shut. The daily date is not moved
// by opening the popup, so with an advert ready it opens at each of the six points. Without an
// advert only the forced offer at 15 is left.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftTimeline,
    ::testing::Values(OfferCase{"ReadyBothDue", true, true, true, {0}, {}},
                      OfferCase{"ReadyDailyDue", true, false, true, {}, {0, 2, 4, 8, 10, 15}},
                      OfferCase{"NotReadyDailyDue", false, false, true, {}, {15}},
                      OfferCase{"NotReadyBulbDue", false, true, false, {15}, {}},
                      OfferCase{"ReadyNothingDue", true, false, false, {}, {}},
                      OfferCase{"NotReadyNothingDue", false, false, false, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupTest, TheOffersOutliveTheSceneThatStartedThem) {
  dueDailyGift();
  makeGameManager();
  frames(1);
  // The scene is changed after the first frame, while the later offers are still to come.
  scenes.loadScene("StartScreen");
  frames(1);
  ASSERT_EQ(scene(), "StartScreen");
  // Made in the new scene, as the offer looks for the popup when its time comes. No advert is
  // ready here, so the offers before 15 s open nothing.
  auto& daily = makePanel<GiftPanelDouble>("DailyGift");
  MenuLinks::current().dailyGiftPanel.set(&daily);
  at(16);
  EXPECT_EQ(daily.calls->opens.size(), 1u) << "the forced offer at 15 s";
}

TEST_F(StartupTest, ALanguageOutsideTheGiftsLanguagesNeverGetsAGiftEvenWhenForced) {
  // Everything else speaks for a gift: both popups are there, both gifts are due and an advert is
  // ready. Only the language can hold them back.
  ASSERT_TRUE(Strings::curLang(Language::CNS));
  auto& bulb = makePanel<GiftPanelDouble>("BulbGift");
  auto& daily = makePanel<GiftPanelDouble>("DailyGift");
  MenuLinks::current().notificationBulbGiftPanel.set(&bulb);
  MenuLinks::current().dailyGiftPanel.set(&daily);
  dueBulbGift();
  dueDailyGift();
  svc.adMediation->setAvailable(true);
  GameManager& gm = makeGameManager();
  // Past 15 s, so the forced offer of the start is covered too, before the direct call below.
  at(16);
  gm.GiveNotificationGift(true);
  EXPECT_EQ(bulb.calls->total() + daily.calls->total(), 0);
}

TEST_F(StartupTest, AnOfferWithoutItsPopupChangesNoDateAndTheGiftStaysDueForTheNextOffer) {
  dueBulbGift();
  // Remembered to compare after the offer. For the daily gift it is enough to know whether a date
  // is stored at all.
  const DateTime bulbAt = PrefsExtended::GetDateTime(progress_keys::kGiveBulbGiftAt, {});
  const bool dailyStored = engine::preferences().hasKey(progress_keys::kGiveDailyGiftAt);
  svc.adMediation->setAvailable(true);
  makeGameManager();
  frames(1);  // the offer at start: no popup here
  EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveBulbGiftAt, {}), bulbAt);
  EXPECT_EQ(engine::preferences().hasKey(progress_keys::kGiveDailyGiftAt), dailyStored);
  EXPECT_EQ(notifications->bulbSchedules, 0);

  auto& bulb = makePanel<GiftPanelDouble>("BulbGift");
  MenuLinks::current().notificationBulbGiftPanel.set(&bulb);
  // Just past the offer at 2 s, the first one that finds the popup. Had the one at the start used
  // up the gift, nothing would open.
  at(2.1);
  EXPECT_EQ(bulb.calls->opens.size(), 1u);
  EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveBulbGiftAt, {}), DateTime::maxValue());
}

// --- Pause and resume -------------------------------------------------------

TEST_F(StartupTest, PauseReschedulesMovesTheDailyGiftAndTellsTheAdvertsAndStopsThere) {
  makeGameManager();
  at(16);  // past the start offers
  // Counts from zero, so that just the pause is measured.
  notifications->reschedules = 0;
  int asks = notifications->asks;
  // Without this hour the new date could not be told from one set at the start, as frames do not
  // move the clock.
  clock->advanceSeconds(3600);
  ctx.sendApplicationPause(true);
  EXPECT_EQ(notifications->reschedules, 1);
  EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveDailyGiftAt, {}), clock->now().addDays(1));
  EXPECT_EQ(svc.adMediation->pauses, std::vector<bool>{true});
  // Asking for the notification and for the offerwall's coins belongs to the resume. The pause
  // must leave both alone.
  EXPECT_EQ(notifications->asks, asks);
  EXPECT_EQ(offerwall->coinRequests, 0);
  EXPECT_EQ(svc.social->pendingInit.size(), 1u) << "only the start's initialisation";
}

TEST_F(StartupTest, ResumeAlsoActivatesTheSocialSdkOffersAGiftReadsTheNotificationAndAsksTheOfferwall) {
  auto& bulb = makePanel<GiftPanelDouble>("BulbGift");
  MenuLinks::current().notificationBulbGiftPanel.set(&bulb);
  makeGameManager();
  at(16);
  svc.social->completeInit(true);
  ASSERT_EQ(svc.social->activations, 1);
  ctx.sendApplicationPause(true);
  // Made due only now, after the start offers are over, so the one opening can come from the
  // resume alone.
  dueBulbGift();
  svc.adMediation->setAvailable(true);
  notifications->record = engine::NotificationCallback{4, "bulb_notification"};
  ctx.sendApplicationPause(false);
  // One for the pause and one for the resume. The social SDK, by contrast, gains a single
  // activation, from the resume.
  EXPECT_EQ(notifications->reschedules, 2);
  EXPECT_EQ(svc.adMediation->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(svc.social->activations, 2);
  EXPECT_EQ(bulb.calls->opens.size(), 1u);
  // The event's name is a fixed beginning with the notification's text behind it.
  EXPECT_EQ(svc.analytics->events, std::vector<std::string>{"clicked_notification_bulb_notification"});
  EXPECT_EQ(offerwall->coinRequests, 1);
}

TEST_F(StartupTest, ResumeInitialisesTheSocialSdkFirstWhenItIsNotYet) {
  makeGameManager();
  frames(1);
  // Leaves nothing pending, so the one found after the resume is a new try.
  svc.social->completeInit(false);  // the start's initialisation failed
  ctx.sendApplicationPause(true);
  ctx.sendApplicationPause(false);
  ASSERT_EQ(svc.social->pendingInit.size(), 1u);
  // Activation has to wait for the initialisation, and follows by itself once that succeeds.
  EXPECT_EQ(svc.social->activations, 0);
  svc.social->completeInit(true);
  EXPECT_EQ(svc.social->activations, 1);
}

TEST_F(StartupTest, ReturningAfterTwoDaysDoesNotOfferTheDailyGiftAtThatReturn) {
  auto& daily = makePanel<GiftPanelDouble>("DailyGift");
  MenuLinks::current().dailyGiftPanel.set(&daily);
  makeGameManager();
  at(16);
  ctx.sendApplicationPause(true);
  clock->advanceSeconds(2 * 86400);
  // An advert is ready and the popup is there, so neither can be the reason why nothing opens.
  svc.adMediation->setAvailable(true);
  // The gift is due right before the resume. The return puts its date a day ahead, and the popup
  // stays closed.
  ASSERT_TRUE(GameManager::instance()->DailyGiftReady());
  ctx.sendApplicationPause(false);
  EXPECT_TRUE(daily.calls->opens.empty());
  EXPECT_EQ(PrefsExtended::GetDateTime(progress_keys::kGiveDailyGiftAt, {}), clock->now().addDays(1));
}

TEST_F(StartupTest, TheLaunchNotificationIsReportedOnceNotAtEveryResume) {
  notifications->record = engine::NotificationCallback{3, "saturday_notification"};
  makeGameManager();
  frames(1);
  EXPECT_EQ(svc.analytics->events, std::vector<std::string>{"clicked_notification_saturday_notification"});
  // The record stays the same over all three returns, as if the system kept handing back the
  // launch notification. It may be counted once only.
  for (int i = 0; i < 3; ++i) {
    ctx.sendApplicationPause(true);
    ctx.sendApplicationPause(false);
  }
  EXPECT_EQ(svc.analytics->events.size(), 1u);
  // Another notification brings the app back.
  notifications->record = engine::NotificationCallback{9, "bulb_notification"};
  ctx.sendApplicationPause(true);
  ctx.sendApplicationPause(false);
  EXPECT_EQ(svc.analytics->events.back(), "clicked_notification_bulb_notification");
  EXPECT_EQ(svc.analytics->events.size(), 2u);
}

TEST_F(StartupTest, NoNotificationMeansNoClickEvent) {
  makeGameManager();
  frames(1);
  ctx.sendApplicationPause(true);
  ctx.sendApplicationPause(false);
  // Asked at least at the start and at the resume, so the empty list of events does not come from
  // never having asked.
  EXPECT_GE(notifications->asks, 2);
  EXPECT_TRUE(svc.analytics->events.empty());
}

// --- Dates -----------------------------------------------------------------

TEST_F(StartupTest, LocalTime2JavascriptTimeCountsWholeUtcSecondsFromTheEpoch) {
  // A rule text for central European time: one hour ahead of UTC, two from the last Sunday of
  // March to the last Sunday of October.
  auto berlin = engine::TimeZone::load("CET-1CEST,M3.5.0,M10.5.0/3");
  ASSERT_TRUE(berlin.ok()) << berlin.error();
  clock->setZone(*berlin);
  // Builds a local time from its parts. The result of fromCivil is dereferenced unchecked, so pass
  // only dates that exist.
  auto local = [](int y, int mo, int d, int h, int mi, int s, int ms) {
    engine::CivilTime c{};
    c.year = y;
    c.month = mo;
    c.day = d;
    c.hour = h;
    c.minute = mi;
    c.second = s;
    // The fraction counts units of 100 nanoseconds, 10000 to the millisecond: 900 ms become
    // 9000000.
    c.fraction = ms * 10000LL;
    return *DateTime::fromCivil(c, engine::DateKind::Local);
  };
  // 2026-07-01 12:00:00.900 in summer time is 10:00 UTC.
  EXPECT_EQ(GameManager::LocalTime2JavascriptTime(local(2026, 7, 1, 12, 0, 0, 900)), 1782900000);
  EXPECT_EQ(GameManager::LocalTime2JavascriptTime(DateTime::fromUnixSeconds(1782900000.9)), 1782900000)
      << "a UTC time is taken as it is";
  // Rounding down would give -1 here.
  EXPECT_EQ(GameManager::LocalTime2JavascriptTime(DateTime::fromUnixSeconds(-0.5)), 0) << "cut towards zero";
  // 3000000000 does not fit into 32 signed bits. It is held at the limit and does not wrap to a
  // negative number.
  EXPECT_EQ(GameManager::LocalTime2JavascriptTime(DateTime::fromUnixSeconds(3e9)), 2147483647)
      << "past 2038 the largest 32-bit value";
}

}  // namespace
