/*
 * Keeps each context's preference store in a shared_ptr slot filled on first use; a returned
 * reference owns nothing, so setPreferences may end its life.
 */
#include "engine/prefs/store.h"

#include "engine/context/context_static.h"
#include "engine/platform/files.h"

namespace engine {

namespace {
ContextStatic<std::shared_ptr<Preferences>> g_store;
}

Preferences& preferences() {
  auto& slot = g_store.get();
  if (!slot) slot = std::make_shared<Preferences>(dataFolders().writable / "preferences.sqlite3");
  return *slot;
}

void setPreferences(std::shared_ptr<Preferences> store) { g_store = std::move(store); }

}  // namespace engine
