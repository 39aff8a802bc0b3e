/*
 * Plans the game's local reminders and reads which notification opened the app. SetNotification is
 * the entry point: it clears the old schedule, then adds the gift, the weekly and the next-day
 * reminder as the settings and the story's progress allow. Reminder times are worked out on the
 * local calendar and turned into a delay in seconds just before scheduling. The gift's due date is
 * kept in the preferences, so it carries over from run to run.
 */
#include "menus/services/notification_controller.h"

#include <string>

#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/civil.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"
#include "menus/rewards/gift_panels.h"
#include "menus/services/remote_config_controller.h"
#include "menus/settings/settings_panel.h"

namespace {

engine::ContextStatic<std::optional<std::string>> g_callbackData;

constexpr double kDay = 86400;
constexpr int kSaturday = 6;  // weekdayFromDays: Sunday 0

// Today's local midnight.
engine::CivilTime midnight(const engine::DateTime& local) {
  engine::CivilTime c = local.civil();
  return engine::CivilTime{c.year, c.month, c.day, 0, 0, 0, 0};
}

// A local calendar day moved by days, at hh:mm.
engine::DateTime localAt(const engine::CivilTime& day, int days, int hour, int minute) {
  std::int64_t z = engine::daysFromCivil(day.year, day.month, day.day) + days;
  engine::CivilDate d = engine::civilFromDays(z);
  auto t = engine::DateTime::fromCivil(
      engine::CivilTime{static_cast<int>(d.year), d.month, d.day, hour, minute, 0, 0}, engine::DateKind::Local);
  return t ? *t : engine::DateTime::maxValue();
}

int weekday(const engine::CivilTime& day) {
  return engine::weekdayFromDays(engine::daysFromCivil(day.year, day.month, day.day));
}

// Seconds from now until a local wall-clock time, as the clock runs: across a
// daylight-saving change the reminder still comes at 18:55 on the dial.
double secondsUntil(const engine::DateTime& local) {
  engine::Clock& clock = engine::clock();
  // Both ends are taken in UTC. From 10:00 today to 18:55 tomorrow is 118500 seconds, but 114900
  // if the clocks go forward by an hour in between.
  std::int64_t target = engine::toUniversal(local, *clock.zone()).ticks();
  return static_cast<double>(target - clock.utcTicks()) / static_cast<double>(engine::DateTime::kTicksPerSecond);
}

// A date never written reads as maxValue, which now cannot pass, so no gift is waiting then.
bool giftWaiting() {
  return engine::clock().now() >
         PrefsExtended::GetDateTime(progress_keys::kGiveBulbGiftAt, engine::DateTime::maxValue());
}

// May return null, after a warning, so callers must check. The services keep ownership.
engine::LocalNotifications* service() {
  auto& n = engine::services().notifications;
  if (!n) engine::logWarning("notifications: no local-notification service");
  return n.get();
}

}  // namespace

std::optional<std::string>& NotificationController::notificationCallbackData() { return g_callbackData.get(); }

std::optional<engine::NotificationCallback> NotificationController::GetNotificationCallbackData() {
  std::optional<engine::NotificationCallback> record;
  if (engine::LocalNotifications* n = service()) record = n->launchCallback();
  // Overwritten at each read: when no notification opened the app, or there is no service, earlier
  // data is cleared.
  notificationCallbackData() = record ? std::optional<std::string>(record->callbackData) : std::nullopt;
  return record;
}

void NotificationController::CancelAllNotifications() {
  if (engine::LocalNotifications* n = service()) n->cancelAll();
}

void NotificationController::SetNotification() {
  // Comes before the settings check, so that switching notifications off also removes those
  // already planned. As new reminders get new ids, skipping it would pile up duplicates.
  CancelAllNotifications();
  if (!SettingsPanel::IsNotificationsOn()) return;
  SetBulbGiftNotification();
  // The gift is planned above this check and goes on after the story is finished; only the other
  // two reminders stop.
  if (engine::preferences().hasKey(kGameCompletedKey)) return;
  SetRepeatNotification();
  SetNextDayNotification();
}

void NotificationController::SetBulbGiftNotification() {
  // A gift already due keeps its date. Without this check each visit would move it three more days
  // away.
  if (!containsLanguage(NotificationBulbGiftPanel::supportedLanguages(), Strings::curLang()) || giftWaiting())
    return;
  std::string title = NotificationBulbGiftPanel::GetNotifTitle();
  std::string message = NotificationBulbGiftPanel::GetNotifText();

  // The due date and the notification mark one instant, three days on.
  // The date comes first: without a service the gift still becomes due.
  engine::Clock& clock = engine::clock();
  // Three days are 259200 seconds. The cast comes before the multiplication, so the ticks are
  // counted in whole numbers. The date is stored as local time because giftWaiting compares it
  // with the local clock.
  std::int64_t dueUtc = clock.utcTicks() + static_cast<std::int64_t>(3 * kDay) * engine::DateTime::kTicksPerSecond;
  PrefsExtended::SetDateTime(progress_keys::kGiveBulbGiftAt, engine::localFromUtcTicks(dueUtc, *clock.zone()));

  engine::LocalNotifications* n = service();
  if (!n) return;
  engine::NotificationParams p;
  p.id = n->newId();
  p.delaySeconds = 3 * kDay;
  p.title = title;
  p.message = message;
  p.ticker = message;
  p.sound = true;
  p.vibrate = true;
  p.light = true;
  p.smallIcon = kSmallIcon;
  p.smallIconColor = kSmallIconColor;
  p.largeIcon = kLargeIcon;
  p.executeMode = engine::NotificationExecuteMode::ExactAndAllowWhileIdle;
  p.callbackData = kBulbCallback;
  n->schedule(p);
}

void NotificationController::SetRepeatNotification() {
  engine::LocalNotifications* n = service();
  if (!n) return;
  engine::NotificationParams p;
  p.id = n->newId();
  // Only the first reminder is placed by the calendar; the repeats follow at intervals of 7 *
  // 86400 = 604800 seconds.
  p.delaySeconds = secondsUntil(GetClosestSaturday());
  p.title = kTitle;
  // The text is fixed when the reminder is planned; a changed remote text shows only after the
  // next planning.
  p.message = RemoteConfigController::GetNotificationText();
  p.ticker = p.message;
  p.sound = true;
  p.vibrate = true;
  p.vibrationPatternMs = {500, 500, 500};
  p.light = true;
  p.lightOnMs = 1000;
  p.lightOffMs = 1000;
  p.lightColor = engine::NotificationColor{255, 0, 255, 255};
  p.smallIcon = kSmallIcon;
  p.smallIconColor = kSmallIconColor;
  p.largeIcon = kLargeIcon;
  p.executeMode = engine::NotificationExecuteMode::Exact;
  p.callbackData = kSaturdayCallback;
  p.repeat = true;
  p.repeatIntervalSeconds = 7 * kDay;
  n->schedule(p);
}

void NotificationController::SetNextDayNotification() {
  engine::logInfo("SetNextDayNotification");
  engine::LocalNotifications* n = service();
  if (!n) return;
  double delay = secondsUntil(GetNextNotificationTime());
  n->scheduleSimple(delay, kTitle, RemoteConfigController::GetNotificationText(), kSmallIconColor, kSmallIcon, false);
}

engine::DateTime NotificationController::GetClosestSaturday() {
  engine::DateTime now = engine::clock().now();
  engine::CivilTime today = midnight(now);
  int wd = weekday(today);
  // From 19:00 on the search starts with tomorrow. On a Saturday at 20:00 days starts at 1 and
  // runs up to 7, the next Saturday; on a Wednesday at 10:00 it runs from 0 to 3.
  int days = now.civil().hour > 18 ? 1 : 0;
  while ((wd + days) % 7 != kSaturday) ++days;
  return localAt(today, days, 18, 55);
}

engine::DateTime NotificationController::GetNextNotificationTime() {
  // Whole calendar days are counted, so the hour of the visit does not matter: 00:10 and 23:50 on
  // a Monday both give Tuesday at 18:55.
  engine::CivilTime today = midnight(engine::clock().now());
  constexpr int kThursday = 4;
  return localAt(today, weekday(today) == kThursday ? 2 : 1, 18, 55);
}
