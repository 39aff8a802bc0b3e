#include "menus/settings/settings_panel.h"

#include "engine/prefs/store.h"

bool SettingsPanel::IsNotificationsOn() { return engine::preferences().getInt(kNotificationsOnKey, 1) == 1; }
