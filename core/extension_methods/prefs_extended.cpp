/*
 * Keeps booleans and dates in a preference store through its integer and string entries, falling
 * back to the caller's default when a key is absent.
 */
#include "core/extension_methods/prefs_extended.h"

#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"

void PrefsExtended::SetBool(std::string_view key, bool value) { engine::preferences().setInt(key, value ? 1 : 0); }

bool PrefsExtended::GetBool(std::string_view key, bool defaultValue) {
  auto& p = engine::preferences();
  if (!p.hasKey(key)) return defaultValue;
  // Only 1 reads as true: a stored 2 gives false, not defaultValue, because the key exists.
  return p.getInt(key, 0) == 1;
}

void PrefsExtended::SetDateTime(std::string_view key, const engine::DateTime& value) {
  engine::preferences().setString(key, engine::toStoredText(value));
}

engine::DateTime PrefsExtended::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) {
  auto& p = engine::preferences();
  if (!p.hasKey(key)) return defaultValue;
  std::string text = p.getString(key);
  // The bad text stays in the store, so each later read logs again until SetDateTime overwrites
  // it.
  if (auto d = engine::fromStoredText(text)) return *d;
  engine::logWarning("stored date '{}' under '{}' is unreadable; using the default", text, key);
  return defaultValue;
}
