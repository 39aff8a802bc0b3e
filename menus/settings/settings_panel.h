#pragma once

// The settings screen.
class SettingsPanel {
 public:
  // The notifications switch: on when it holds 1 (default 1).
  static constexpr const char* kNotificationsOnKey = "notifications_on";
  static bool IsNotificationsOn();
};
