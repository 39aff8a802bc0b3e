/*
 * Checks which local notifications are scheduled, for when and with what content, by setting a
 * fake clock, calling SetNotification and reading what the notification double recorded. A run
 * first cancels what was there, then schedules up to three: a gift three days on, a weekly
 * Saturday reminder and a next-day reminder, told apart by their callback data. The two reminders
 * aim at 18:55 on the local dial, while the gift counts real time and keeps its due date in the
 * preferences. One test at the end goes through the running game instead, to see what triggers the
 * scheduling.
 */
#include "menus/services/notification_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extension_methods/prefs_extended.h"
#include "core/localization/strings.h"
#include "engine/prefs/store.h"
#include "menus/services/remote_config_controller.h"
#include "menus/services/services_fixture.h"

namespace {

using services_test::gameAssets;
using services_test::localIn;
using services_test::setLocal;

// Points into the recorded list, so the result is good only until the list changes, as it does at
// the next SetNotification. Gives the first match, or null when none has this data.
const engine::ScheduledNotification* withCallback(const harness::Game& g, const std::string& data) {
  for (const auto& s : const_cast<harness::Game&>(g).services().notifications->items)
    if (s.params.callbackData == data) return &s;
  return nullptr;
}

// The next-day reminder is the one without callback data.
const engine::ScheduledNotification* nextDay(harness::Game& g) { return withCallback(g, ""); }

// A date without its year; the tests that use it set the clock to 2026.
struct Day {
  int month, day;
};

// Around the spring change in Berlin (Sunday 29 March 2026, 02:00 -> 03:00):
// each weekday at three times, where the reminders fall on the dial.
struct TimeCase {
  const char* name;
  Day today;
  int hour, minute;
  Day saturday;  // the first Saturday reminder
  Day next;      // the next-day reminder
};

// The next-day column skips Friday: Thursday the 26th leads to Saturday the 28th, while Wednesday
// leads to Thursday as usual. The time of day does not change that column. It does change the
// Saturday one: on Saturday the 28th, 18:54 and 18:57 still give the same day, but 19:00 gives 4
// April.
TEST(NotificationController, RemindersFallAt1855LocalAcrossDaylightSaving) {
  const TimeCase cases[] = {
      {"Wed 18:54", {3, 25}, 18, 54, {3, 28}, {3, 26}}, {"Wed 18:57", {3, 25}, 18, 57, {3, 28}, {3, 26}},
      {"Wed 19:00", {3, 25}, 19, 0, {3, 28}, {3, 26}},  {"Thu 18:54", {3, 26}, 18, 54, {3, 28}, {3, 28}},
      {"Thu 18:57", {3, 26}, 18, 57, {3, 28}, {3, 28}}, {"Thu 19:00", {3, 26}, 19, 0, {3, 28}, {3, 28}},
      {"Fri 18:54", {3, 27}, 18, 54, {3, 28}, {3, 28}}, {"Fri 19:00", {3, 27}, 19, 0, {3, 28}, {3, 28}},
      {"Sat 18:54", {3, 28}, 18, 54, {3, 28}, {3, 29}}, {"Sat 18:57", {3, 28}, 18, 57, {3, 28}, {3, 29}},
      {"Sat 19:00", {3, 28}, 19, 0, {4, 4}, {3, 29}},   {"Sun 18:54", {3, 29}, 18, 54, {4, 4}, {3, 30}},
      {"Sun 19:00", {3, 29}, 19, 0, {4, 4}, {3, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Game game(gameAssets());
    // The delays are worked out from the current time, so the clock has to be set before
    // SetNotification runs.
    setLocal(game, 2026, c.today.month, c.today.day, c.hour, c.minute);
    NotificationController::SetNotification();

    const auto* sat = withCallback(game, NotificationController::kSaturdayCallback);
    ASSERT_NE(sat, nullptr);
    // Turns the delay back into a date and time on the local dial. Comparing there instead of in
    // seconds lets one table cover days on both sides of the clock change.
    engine::CivilTime at = localIn(game, sat->params.delaySeconds);
    EXPECT_EQ((std::vector<int>{at.month, at.day, at.hour, at.minute}),
              (std::vector<int>{c.saturday.month, c.saturday.day, 18, 55}));
    EXPECT_TRUE(sat->params.repeat);
    // The repeat is a fixed 604800 s of real time, also where the first delay spans the clock
    // change.
    EXPECT_EQ(sat->params.repeatIntervalSeconds, 7 * 86400.0);

    const auto* next = nextDay(game);
    ASSERT_NE(next, nullptr);
    at = localIn(game, next->params.delaySeconds);
    EXPECT_EQ((std::vector<int>{at.month, at.day, at.hour, at.minute}),
              (std::vector<int>{c.next.month, c.next.day, 18, 55}));
  }
}

TEST(NotificationController, SaturdayJustAfter1855GivesTheSameDayInThePast) {
  harness::Game game(gameAssets());
  setLocal(game, 2026, 3, 28, 18, 57);
  NotificationController::SetNotification();
  const auto* sat = withCallback(game, NotificationController::kSaturdayCallback);
  ASSERT_NE(sat, nullptr);
  // 18:55 less 18:57 is minus two minutes, or -120 s. The delay is handed on negative and is not
  // moved a week ahead; at 19:00, in the next test, it is.
  EXPECT_DOUBLE_EQ(sat->params.delaySeconds, -120);
}

TEST(NotificationController, SaturdayAcrossTheChangeIsAnHourShortOfAWeek) {
  harness::Game game(gameAssets());
  setLocal(game, 2026, 3, 28, 19, 0);
  NotificationController::SetNotification();
  const auto* sat = withCallback(game, NotificationController::kSaturdayCallback);
  ASSERT_NE(sat, nullptr);
  // 18:55 on the dial a week on, one real hour fewer.
  EXPECT_DOUBLE_EQ(sat->params.delaySeconds, 7 * 86400.0 - 5 * 60 - 3600);
}

TEST(NotificationController, TheThreeNotificationsCarryTheirFields) {
  harness::Game game(gameAssets());
  setLocal(game, 2026, 6, 10, 12, 0);
  NotificationController::SetNotification();
  auto& items = game.services().notifications->items;
  ASSERT_EQ(items.size(), 3u);

  const auto* gift = withCallback(game, NotificationController::kBulbCallback);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->params.delaySeconds, 3 * 86400.0);
  EXPECT_EQ(gift->params.title, "WE MISSED YOU!");
  EXPECT_EQ(gift->params.message, "Your free coins are ready. Come and get them!");
  EXPECT_EQ(gift->params.ticker, gift->params.message);
  EXPECT_TRUE(gift->params.vibrate && gift->params.light && gift->params.sound);
  EXPECT_TRUE(gift->params.vibrationPatternMs.empty());
  EXPECT_EQ(gift->params.largeIcon, "app_icon");
  // The gift and the Saturday reminder differ here: only the gift asks to be delivered while the
  // device is idle.
  EXPECT_EQ(gift->params.executeMode, engine::NotificationExecuteMode::ExactAndAllowWhileIdle);
  EXPECT_FALSE(gift->params.repeat);

  const auto* sat = withCallback(game, NotificationController::kSaturdayCallback);
  ASSERT_NE(sat, nullptr);
  EXPECT_EQ(sat->params.title, "Tanglewit 2");
  EXPECT_EQ(sat->params.vibrationPatternMs, (std::vector<int>{500, 500, 500}));
  EXPECT_EQ(sat->params.lightOnMs, 1000);
  EXPECT_EQ(sat->params.lightOffMs, 1000);
  EXPECT_EQ(sat->params.lightColor, (engine::NotificationColor{255, 0, 255, 255}));
  EXPECT_EQ(sat->params.executeMode, engine::NotificationExecuteMode::Exact);

  const auto* next = nextDay(game);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->params.title, "Tanglewit 2");
  EXPECT_TRUE(next->params.sound);
  EXPECT_TRUE(next->params.largeIcon.empty()) << "the app's icon";
  // These two fields are the same for all three notifications.
  for (const auto& s : items) {
    EXPECT_EQ(s.params.smallIconColor, (engine::NotificationColor{232, 78, 46, 255}));
    EXPECT_FALSE(s.params.smallIcon.empty());
  }
  // The reminder text is drawn from three, so the test accepts any of them and does not fix which
  // one comes up.
  std::vector<std::string> locals{RemoteConfigController::noti_text1(), RemoteConfigController::noti_text2(),
                                  RemoteConfigController::noti_text3()};
  for (const auto* reminder : {sat, next})
    EXPECT_NE(std::find(locals.begin(), locals.end(), reminder->params.message), locals.end())
        << reminder->params.message;
}

TEST(NotificationController, TheGiftDateMovesThreeDaysOnAtEveryRunUntilItIsDue) {
  harness::Game game(gameAssets());
  setLocal(game, 2026, 10, 23, 9, 0);  // Friday before the autumn change
  NotificationController::SetNotification();
  // The due date is stored as local time, hence the conversion before comparing. Three real days
  // from Friday 09:00 cross the autumn change, so on the dial it reads Monday 08:00. The fallback
  // is the smallest date, so a missing entry would fail the comparison.
  auto due = PrefsExtended::GetDateTime("give_bulb_gift_at", engine::DateTime::minValue());
  // The due date is the notification's instant: three days of real time.
  EXPECT_EQ(engine::toUniversal(due, *game.clock().zone()).ticks(),
            game.clock().utcTicks() + 3 * engine::DateTime::kTicksPerDay);

  // Run again a day later, while the gift is not yet due: the date moves to three days after this
  // run, which is day four counted from the first.
  game.clock().advanceSeconds(86400);
  NotificationController::SetNotification();
  auto moved = PrefsExtended::GetDateTime("give_bulb_gift_at", engine::DateTime::minValue());
  EXPECT_EQ(engine::toUniversal(moved, *game.clock().zone()).ticks(),
            game.clock().utcTicks() + 3 * engine::DateTime::kTicksPerDay);

  // Once due it stays due; the popup offer handles it.
  game.clock().advanceSeconds(4 * 86400);
  NotificationController::SetNotification();
  // It is now day five and the gift was due on day four. The stored date must stay as it was;
  // moving it on again would put the gift out of reach. No new gift is scheduled, so the two
  // reminders are what remains.
  EXPECT_EQ(PrefsExtended::GetDateTime("give_bulb_gift_at", engine::DateTime::minValue()), moved);
  EXPECT_EQ(withCallback(game, NotificationController::kBulbCallback), nullptr);
  EXPECT_EQ(game.services().notifications->items.size(), 2u);
}

TEST(NotificationController, WhatIsScheduledFollowsTheSwitchTheEndAndTheLanguage) {
  struct Case {
    const char* name;
    Language language;
    bool notificationsOn;
    bool gameCompleted;
    // The order counts too: gift, Saturday reminder, next-day reminder.
    std::vector<std::string> expected;  // callback data; "" the next-day reminder
  } cases[] = {
      {"on", Language::EN, true, false, {"bulb_notification", "saturday_notification", ""}},
      {"off", Language::EN, false, false, {}},
      {"game completed", Language::EN, true, true, {"bulb_notification"}},
      {"no gift in HI", Language::HI, true, false, {"saturday_notification", ""}},
      {"no gift in CNT", Language::CNT, true, false, {"saturday_notification", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Game game(gameAssets());
    ASSERT_TRUE(Strings::curLang(c.language));
    // Something old that every run throws away.
    game.services().notifications->schedule(engine::NotificationParams{.id = 99, .delaySeconds = 5});
    engine::preferences().setInt("notifications_on", c.notificationsOn ? 1 : 0);
    if (c.gameCompleted) engine::preferences().setInt("game_completed", 1);
    NotificationController::SetNotification();
    std::vector<std::string> got;
    for (const auto& s : game.services().notifications->items) got.push_back(s.params.callbackData);
    EXPECT_EQ(got, c.expected);
    // Exactly one cancel per run, also with notifications switched off, so switching them off
    // clears what was scheduled before.
    EXPECT_EQ(game.services().notifications->cancels, 1);
  }
}

TEST(NotificationController, TheOpeningNotificationsDataIsKept) {
  harness::Game game(gameAssets());
  // Stands for a game opened by tapping a notification; it is set before the controller asks for
  // it.
  game.services().notifications->launch = engine::NotificationCallback{7, "saturday_notification"};
  auto record = NotificationController::GetNotificationCallbackData();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id, 7);
  EXPECT_EQ(NotificationController::notificationCallbackData(), "saturday_notification");
  // The opening notification is reported once. A second call finds none and also clears the kept
  // data, so read notificationCallbackData() before asking again.
  EXPECT_FALSE(NotificationController::GetNotificationCallbackData());
  EXPECT_EQ(NotificationController::notificationCallbackData(), std::nullopt);
}

}  // namespace

namespace {

TEST(NotificationController, TheGameReschedulesWhenRemoteConfigurationArrivesAndAtPauseAndResume) {
  harness::Game game(gameAssets());
  game.loadScene("Loading");
  auto& n = *game.services().notifications;
  // Loading alone schedules nothing; it waits for the answer of the remote configuration.
  EXPECT_TRUE(n.items.empty());
  ASSERT_EQ(game.services().remoteConfig->fetches, 1) << "the hub starts the first remote configuration";
  // The rate_level_index_ios key has to be there, or the remote texts would be ignored.
  game.services().remoteConfig->answer(true, engine::ConfigValues::fromJsonText(
      R"({"rate_level_index_ios": 1, "noti_text1_EN": "R1", "noti_text2_EN": "R2", "noti_text3_EN": "R3"})", "t").value());
  EXPECT_EQ(n.items.size(), 3u);
  const auto* sat = withCallback(game, NotificationController::kSaturdayCallback);
  ASSERT_NE(sat, nullptr);
  // All three remote texts begin with R, so the check holds whichever was drawn.
  EXPECT_EQ(sat->params.message.substr(0, 1), "R") << "the remote texts are in";
  int cancels = n.cancels;
  game.pause(true);
  game.pause(false);
  // Pausing and resuming each reschedule once, which makes two more cancels. The count stays at
  // three because each run replaces the old notifications instead of adding to them.
  EXPECT_EQ(n.cancels, cancels + 2);
  EXPECT_EQ(n.items.size(), 3u);
}

}  // namespace
