/*
 * Stores the game-completed flag in the preferences, then cancels the local notifications, or logs
 * a warning when there is no service for them.
 */
#include "levels/main/9xx/level999.h"

#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/reflect/type_registry.h"
#include "engine/services/services.h"

void Level999::Start() {
  engine::preferences().setInt(kGameCompleted, 1);
  if (auto& notifications = engine::services().notifications)
    notifications->cancelAll();
  else
    engine::logWarning("Level999: no local-notification service; nothing to cancel");
}

void register_level999(engine::TypeRegistry& r) { r.type<Level999>("Level999"); }
