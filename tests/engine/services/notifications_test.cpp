/*
 * Runs the desktop notification service over a temporary data folder and a simulated clock, so
 * that restarts, days away and damaged files can be replayed at once. A test schedules through one
 * service, then opens a second one on the same folder at a later time: the schedule file is the
 * state they share. What falls due while a service runs goes to a notifier that records it, and
 * what fell due between runs is reported through launchCallback() instead. The last test leaves
 * the schedule aside and checks the libnotify notifier with the session bus hidden from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/log.h"
#include "engine/services/local_notifications.h"
#include "services_test_support.h"

using engine::DesktopLocalNotifications;
using engine::NotificationColor;
using engine::NotificationExecuteMode;
using engine::NotificationParams;
using services_test::TempDir;
using services_test::World;

namespace {

constexpr double kDay = 86400;

// Stands in for the desktop's pop-ups: it keeps a copy of each notification in the order of the
// calls. Returning true tells the service that the notification was taken.
struct RecordingNotifier : engine::DesktopNotifier {
  bool show(const NotificationParams& n) override {
    shown.push_back(n);
    return true;
  }
  std::vector<NotificationParams> shown;
};

// One run of the game: a context over the data folder at a given time.
struct GameRun {
  GameRun(const std::filesystem::path& folder, double unixSeconds) : world(folder, {}, unixSeconds) {
    // The body runs after the default member initialisers, so notifier already exists here
    // although the constructor's own list sets only world.
    service = std::make_shared<DesktopLocalNotifications>(world.ctx, notifier);
    service->start();
  }
  // Declared first so that it is destroyed last: service is built on world.ctx and is released
  // while that context still stands.
  World world;
  std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
  std::shared_ptr<DesktopLocalNotifications> service;
};

// One-shot notification due in three days. With saturday() it sets nearly every field to a value
// of its own, so a field lost in the schedule file would show up in the restart test's comparison.
NotificationParams gift() {
  NotificationParams p;
  p.delaySeconds = 3 * kDay;
  p.title = "A gift";
  p.message = "Your gift is ready";
  p.ticker = "Your gift is ready";
  p.sound = true;
  p.vibrate = true;
  p.light = true;
  p.smallIcon = "icon_small";
  p.smallIconColor = NotificationColor{232, 78, 46, 255};
  p.largeIcon = "app_icon";
  p.executeMode = NotificationExecuteMode::ExactAndAllowWhileIdle;
  p.callbackData = "bulb_notification";
  return p;
}

// The repeating counterpart, due after the given delay and then every 604,800 seconds. It also
// fills what gift() leaves out: the vibration pattern, the light's times and colour, and the
// repeat.
NotificationParams saturday(double delay) {
  NotificationParams p;
  p.delaySeconds = delay;
  p.title = "Tanglewit 2";
  p.message = "Come back";
  p.ticker = "Come back";
  p.vibrate = true;
  p.vibrationPatternMs = {500, 500, 500};
  p.light = true;
  p.lightOnMs = 1000;
  p.lightOffMs = 1000;
  p.lightColor = NotificationColor{255, 0, 255, 255};
  p.smallIcon = "icon_small";
  p.smallIconColor = NotificationColor{232, 78, 46, 255};
  p.largeIcon = "app_icon";
  p.executeMode = NotificationExecuteMode::Exact;
  p.callbackData = "saturday_notification";
  p.repeat = true;
  p.repeatIntervalSeconds = 7 * kDay;
  return p;
}

}  // namespace

TEST(DesktopLocalNotifications, TheScheduleSurvivesARestartWithEveryField) {
  TempDir dir;
  const double t0 = 1'800'000'000;
  std::vector<engine::ScheduledNotification> before;
  {
    // The inner scope ends the first run before the next one opens the same folder; only the copy
    // in before outlives it.
    GameRun run(dir.path(), t0);
    run.service->schedule(gift());
    run.service->schedule(saturday(2 * kDay));
    run.service->scheduleSimple(kDay, "Tanglewit 2", "Tomorrow", {232, 78, 46, 255}, "icon_small", false);
    before = run.service->scheduled();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_NE(before[0].params.id, before[1].params.id);
    // The delay is turned into an absolute time when scheduling: 1,800,000,000 + 259,200 =
    // 1,800,259,200. That is why a restart can leave the due time unchanged.
    EXPECT_DOUBLE_EQ(before[0].fireAtUnixSeconds, t0 + 3 * kDay);
  }
  // One hour later is well short of the earliest due time, one day, so all three must still be
  // waiting.
  GameRun later(dir.path(), t0 + 3600);
  auto after = later.service->scheduled();
  // A fatal check, because the loop below indexes both lists with the same i.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].params, before[i].params) << i;
    EXPECT_DOUBLE_EQ(after[i].fireAtUnixSeconds, before[i].fireAtUnixSeconds) << i;
  }
  EXPECT_FALSE(later.service->launchCallback()) << "nothing fell due";
  // Ids go on from the last run's.
  EXPECT_GT(later.service->newId(), after[2].params.id);

  // later is still alive when the third run opens the folder, so cancelAll() has to reach the file
  // at once; writing it only on destruction would fail here.
  later.service->cancelAll();
  GameRun third(dir.path(), t0 + 7200);
  EXPECT_TRUE(third.service->scheduled().empty());
}

TEST(DesktopLocalNotifications, OneThatFellDueWhileAwayOpensTheAppOnce) {
  TempDir dir;
  const double t0 = 1'800'000'000;
  {
    GameRun run(dir.path(), t0);
    // Due after two, three and one days, in the order of these calls. The order differs from the
    // due times, so neither the first nor the last entry of the list is the expected opener.
    run.service->schedule(saturday(2 * kDay));
    run.service->schedule(gift());
    run.service->scheduleSimple(kDay, "Tanglewit 2", "Tomorrow", {}, "icon_small", false);
  }
  // Back after four days: all three fell due; the latest with data opened it.
  {
    GameRun run(dir.path(), t0 + 4 * kDay);
    auto opener = run.service->launchCallback();
    ASSERT_TRUE(opener);
    // The gift fell due on day 3 and the weekly one on day 2, so the gift wins.
    EXPECT_EQ(opener->callbackData, "bulb_notification");
    EXPECT_FALSE(run.service->launchCallback()) << "reported once";
    // The weekly one moved on to its next time; the others are gone.
    auto left = run.service->scheduled();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].params.callbackData, "saturday_notification");
    // The next time counts from the old due time, not from the return: 2 + 7 = 9 days after t0,
    // where counting from day 4 would give 11.
    EXPECT_DOUBLE_EQ(left[0].fireAtUnixSeconds, t0 + 9 * kDay);
    run.world.advance(0.1);
    EXPECT_TRUE(run.notifier->shown.empty()) << "what opened the app is not shown again";
  }
  // The same folder a minute later: the opener must have been settled in the file too, not just in
  // the memory of the run before.
  GameRun again(dir.path(), t0 + 4 * kDay + 60);
  EXPECT_FALSE(again.service->launchCallback()) << "not at the start after that either";
}

TEST(DesktopLocalNotifications, DueWhileRunningIsShownAndRepeats) {
  TempDir dir;
  GameRun run(dir.path(), 1'800'000'000);
  run.service->schedule(saturday(2));
  NotificationParams once;
  once.title = "Once";
  once.message = "now";
  once.delaySeconds = -120;  // a time in the past is due at once
  run.service->schedule(once);
  // A single short step is enough for the overdue one, while the weekly one still has almost two
  // seconds to go.
  run.world.advance(0.05);
  ASSERT_EQ(run.notifier->shown.size(), 1u);
  EXPECT_EQ(run.notifier->shown[0].title, "Once");
  // The clock now stands 2.05 seconds after the start, just past the weekly one's due time.
  run.world.advance(2);
  ASSERT_EQ(run.notifier->shown.size(), 2u);
  EXPECT_EQ(run.notifier->shown[1].callbackData, "saturday_notification");
  ASSERT_EQ(run.service->scheduled().size(), 1u);
  // Expected near 1,800,604,802, that is the start plus 2 plus 604,800 seconds. The tolerance of
  // one second leaves room for counting from the frame that showed it.
  EXPECT_NEAR(run.service->scheduled()[0].fireAtUnixSeconds, 1'800'000'000 + 2 + 7 * kDay, 1);
  EXPECT_FALSE(run.service->launchCallback()) << "shown while running is no app opening";
}

TEST(DesktopLocalNotifications, BrokenScheduleFileStartsEmptyAndIsKeptAside) {
  // Numbers beyond an int or a double once crashed the reader.
  for (const char* text : {"{ not json", R"({"nextId": 1, "notifications": [{"id": "x"}]})", "[]",
                           R"({"nextId": 1, "notifications": [{"id": 1e10, "fireAt": 1}]})",
                           R"({"nextId": 1, "notifications": [{"id": 2, "fireAt": 1, "lightOnMs": 1e300}]})",
                           R"({"nextId": 1, "notifications": [{"id": 2, "fireAt": 1, "vibrationPattern": [3000000000]}]})",
                           R"({"nextId": 1, "notifications": [{"id": 2, "fireAt": 1e400}]})"}) {
    SCOPED_TRACE(text);
    TempDir dir;
    services_test::writeText(dir / DesktopLocalNotifications::kFileName, text);
    World w(dir.path());
    // Capturing has to begin before the service is built, or the message about the unreadable file
    // could be missed.
    engine::LogCapture log;
    auto service = std::make_shared<DesktopLocalNotifications>(w.ctx, nullptr);
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_EQ(log.count("cannot be read"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.broken"));
    // A broken file must not leave the service unusable: scheduling works straight afterwards.
    service->schedule(gift());
    EXPECT_EQ(service->scheduled().size(), 1u);
  }
}

TEST(DesktopLocalNotifications, IdsAtTheTopOfTheRangeWrapRoundWithoutReplacingOne) {
  TempDir dir;
  // Both entries are due long after the simulated present, so they stay in the list. The next id
  // is the largest 32-bit int and is itself taken, as is 1.
  services_test::writeText(dir / DesktopLocalNotifications::kFileName,
                           R"({"nextId": 2147483647, "notifications": [{"id": 2147483647, "fireAt": 1900000000},
                                                                        {"id": 1, "fireAt": 1900000000}]})");
  World w(dir.path());
  auto service = std::make_shared<DesktopLocalNotifications>(w.ctx, nullptr);
  ASSERT_EQ(service->scheduled().size(), 2u);
  // 2147483647 is taken, the count wraps to 1, which is taken too, and 2 is the first one free.
  EXPECT_EQ(service->schedule(gift()), 2) << "past the top, the first free id";
  EXPECT_EQ(service->newId(), 3);
  // Two loaded and one added. newId() handed out 3 without adding an entry.
  EXPECT_EQ(service->scheduled().size(), 3u) << "nothing scheduled was replaced";
}

TEST(DesktopLocalNotifications, ARepeatFarInThePastComesBackOneIntervalFromNow) {
  TempDir dir;
  // At -1e300 a double is far too coarse for a step of 60 to change it, so adding intervals until
  // the time lies ahead would never end. The service has to jump to now plus one interval.
  services_test::writeText(dir / DesktopLocalNotifications::kFileName,
                           R"({"nextId": 2, "notifications": [{"id": 1, "fireAt": -1e300, "repeat": true,
                                                                "repeatInterval": 60}]})");
  World w(dir.path(), {}, 1'800'000'000);
  auto service = std::make_shared<DesktopLocalNotifications>(w.ctx, nullptr);
  ASSERT_EQ(service->scheduled().size(), 1u);
  EXPECT_DOUBLE_EQ(service->scheduled()[0].fireAtUnixSeconds, 1'800'000'060) << "not due again at every frame";
}

TEST(LibnotifyNotifier, WithoutANotificationServiceItDeclinesAndLogsOnce) {
  TempDir dir;
  World w(dir.path());
  // The environment belongs to the whole process, so the old values are copied into strings before
  // they are changed; the pointers from getenv may not survive that. The runtime folder then
  // points at the temporary one, which holds no bus socket.
  std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  engine::LogCapture log;
  engine::LibnotifyNotifier notifier;
  // These checks do not abort the test on failure, so control still reaches the lines that restore
  // the environment.
  EXPECT_FALSE(engine::LibnotifyNotifier::sessionHasNotificationBus());
  EXPECT_FALSE(notifier.show(gift()));
  EXPECT_FALSE(notifier.show(gift()));
  EXPECT_EQ(log.count("no desktop notification service"), 1);
  // This variable was removed above, so an absent one needs nothing more. The runtime folder was
  // overwritten instead and has to be removed again if it was not set before.
  if (!bus.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  if (!runtime.empty())
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  else
    ::unsetenv("XDG_RUNTIME_DIR");
}
