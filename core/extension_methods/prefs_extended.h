#pragma once

#include <string_view>

#include "engine/platform/date_time.h"

// Booleans and dates in the context's preference store. A date is stored as
// the decimal text of its 64-bit form, in the clock's zone.
struct PrefsExtended {
  static void SetBool(std::string_view key, bool value);
  // defaultValue when the key is missing; otherwise whether it holds 1.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetDateTime(std::string_view key, const engine::DateTime& value);
  // defaultValue when the key is missing; a stored text that is no date is
  // logged and reads as defaultValue too.
  static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue);
};
