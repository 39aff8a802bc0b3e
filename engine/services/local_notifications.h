#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Context;

struct NotificationColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const NotificationColor&) const = default;
};

enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

// Every field a scheduled local notification can carry. Unset optional
// fields mean the service's default.
struct NotificationParams {
  int id = 0;
  double delaySeconds = 0;  // from now; negative means already due
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = true;
  bool vibrate = false;
  std::vector<int> vibrationPatternMs;  // empty: the default pattern
  bool light = false;
  int lightOnMs = 0;  // 0: the default
  int lightOffMs = 0;
  std::optional<NotificationColor> lightColor;
  std::string smallIcon;
  std::optional<NotificationColor> smallIconColor;
  std::string largeIcon;  // empty: the app's icon
  NotificationExecuteMode executeMode = NotificationExecuteMode::Inexact;
  std::string callbackData;
  bool repeat = false;
  double repeatIntervalSeconds = 0;

  bool operator==(const NotificationParams&) const = default;
};

struct ScheduledNotification {
  NotificationParams params;
  double fireAtUnixSeconds = 0;  // the next time it falls due (UTC)
};

// The record of the notification that opened the app.
struct NotificationCallback {
  int id = 0;
  std::string callbackData;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void cancelAll() = 0;
  virtual int newId() = 0;
  // Returns the id (a new one when params.id is 0).
  virtual int schedule(const NotificationParams& params) = 0;
  // A notification with the app's icon and the service's defaults otherwise.
  int scheduleSimple(double delaySeconds, const std::string& title, const std::string& message,
                     NotificationColor smallIconColor, const std::string& smallIcon, bool silent);
  // The notification that opened the app, reported once.
  virtual std::optional<NotificationCallback> launchCallback() = 0;
  virtual std::vector<ScheduledNotification> scheduled() const = 0;
};

// Shows a notification on the desktop. False when it could not.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual bool show(const NotificationParams& n) = 0;
};

// Desktop notifications through libnotify, loaded on first use and only
// when the session has a bus for a notification service; otherwise the
// notification goes to the debug log.
class LibnotifyNotifier : public DesktopNotifier {
 public:
  LibnotifyNotifier();
  ~LibnotifyNotifier() override;
  LibnotifyNotifier(const LibnotifyNotifier&) = delete;
  LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;
  bool show(const NotificationParams& n) override;

  static bool sessionHasNotificationBus();

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
  bool tried_ = false;
};

// The desktop's local notifications: the schedule is a file of the data
// folder, written atomically on each change, so it outlives the process.
// While the game runs a due notification is shown through the notifier; one
// that fell due while the game was not running is taken as the one that
// opened the app at the next start.
class DesktopLocalNotifications : public LocalNotifications,
                                  public std::enable_shared_from_this<DesktopLocalNotifications> {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Reads the schedule; call start() once shared.
  DesktopLocalNotifications(Context& ctx, std::shared_ptr<DesktopNotifier> notifier);
  // Starts watching for due notifications on the frame thread.
  void start();

  void cancelAll() override;
  int newId() override;
  int schedule(const NotificationParams& params) override;
  std::optional<NotificationCallback> launchCallback() override;
  std::vector<ScheduledNotification> scheduled() const override { return scheduled_; }

  // Shows what is due now; the frame watcher calls it.
  void showDue();

 private:
  double nowUnix() const;
  void load();
  void save();
  // The next free id (never one still scheduled).
  int takeId();
  // Moves a due entry to its next time; false when it does not repeat.
  static bool rearm(ScheduledNotification& s, double now);

  Context& ctx_;
  std::shared_ptr<DesktopNotifier> notifier_;
  std::filesystem::path file_;
  std::vector<ScheduledNotification> scheduled_;
  int nextId_ = 1;
  std::optional<NotificationCallback> launch_;
};

}  // namespace engine
