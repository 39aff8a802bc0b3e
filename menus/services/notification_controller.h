#pragma once

#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/services/local_notifications.h"

// The game's local reminders: the third-day gift, a weekly reminder every
// Saturday at 18:55 and one on the next day at 18:55. Each run throws the
// schedule away and starts afresh, so the reminders count from the last
// visit. Times are the device's local wall-clock times.
class NotificationController {
 public:
  static constexpr const char* kTitle = "Tanglewit 2";
  static constexpr const char* kBulbCallback = "bulb_notification";
  static constexpr const char* kSaturdayCallback = "saturday_notification";
  static constexpr const char* kSmallIcon = "notification_icon";
  static constexpr const char* kLargeIcon = "app_icon";
  static constexpr engine::NotificationColor kSmallIconColor{232, 78, 46, 255};
  // Written by the end-of-story scene: the two reminders stop.
  static constexpr const char* kGameCompletedKey = "game_completed";

  // The data of the notification that opened the app, as last read.
  static std::optional<std::string>& notificationCallbackData();

  static void Init() {}
  static void RegisterForNotifications() {}
  // Reads the record of the notification that opened the app.
  static std::optional<engine::NotificationCallback> GetNotificationCallbackData();
  static void CancelAllNotifications();
  static void SetNotification();
  static void SetBulbGiftNotification();
  static void SetRepeatNotification();
  static void SetNextDayNotification();
  // Local times.
  static engine::DateTime GetClosestSaturday();
  static engine::DateTime GetNextNotificationTime();
};
