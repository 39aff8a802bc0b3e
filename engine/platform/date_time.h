#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_zone.h"

namespace engine {

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;  // 100 ns ticks within the second
  bool operator==(const CivilTime&) const = default;
};

// A calendar date and time in 100 ns ticks from 0001-01-01 00:00:00, with a
// kind. A local time's ticks are wall-clock ticks of some zone; it also
// remembers which of the two instants it is when the wall time repeats.
// Dates order and compare by their ticks alone, whatever their kind.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

  constexpr DateTime() = default;
  static constexpr DateTime minValue() { return DateTime(); }
  static constexpr DateTime maxValue() { return DateTime(kMaxTicks, DateKind::Unspecified, false); }
  // Empty when ticks lie outside 0..kMaxTicks.
  static std::optional<DateTime> fromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified,
                                           bool ambiguousDst = false);
  static std::optional<DateTime> fromCivil(const CivilTime& c, DateKind kind = DateKind::Unspecified);
  static DateTime fromUnixSeconds(double seconds);  // UTC, saturating

  std::int64_t ticks() const { return ticks_; }
  DateKind kind() const { return kind_; }
  bool ambiguousDst() const { return ambiguousDst_; }
  CivilTime civil() const;

  // Saturate at the minimum and maximum dates; the kind is kept.
  DateTime addTicks(std::int64_t delta) const;
  DateTime addSeconds(double seconds) const;
  DateTime addDays(double days) const;

  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  // Ticks, kind and the repeated-hour mark all equal.
  bool identical(const DateTime& o) const {
    return ticks_ == o.ticks_ && kind_ == o.kind_ && ambiguousDst_ == o.ambiguousDst_;
  }

  // "2026-03-29T02:30:00.0000000" and a kind suffix; for logs and tests.
  std::string toString() const;

 private:
  constexpr DateTime(std::int64_t t, DateKind k, bool a) : ticks_(t), kind_(k), ambiguousDst_(a) {}
  std::int64_t ticks_ = 0;
  DateKind kind_ = DateKind::Unspecified;
  bool ambiguousDst_ = false;
};

// Conversions between kinds in a zone. An unspecified date counts as local
// for toUniversal and as UTC for toLocal. A skipped wall time converts with
// the offset before the gap; a repeated one with the mark it carries.
DateTime toUniversal(const DateTime& d, const TimeZone& zone);
DateTime toLocal(const DateTime& d, const TimeZone& zone);
// A UTC instant as a local time, marked when it is the earlier of a repeated
// wall time's two instants.
DateTime localFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone);
// Whole seconds since 1970-01-01 UTC, the fraction cut towards zero.
std::int64_t unixSeconds(const DateTime& d, const TimeZone& zone);

// The stored 64-bit form: ticks in bits 0..61, kind in bits 62..63. A local
// time is stored as the UTC ticks of its instant with bit 63 set, and is
// read back as a local time of the zone given then.
std::int64_t toBinary(const DateTime& d, const TimeZone& zone);
// Empty for a value no date produces (ticks beyond the maximum date).
std::optional<DateTime> fromBinary(std::int64_t value, const TimeZone& zone);
// The stored form as decimal text, and back; the text must be a whole
// signed 64-bit decimal number.
std::string toStoredText(const DateTime& d, const TimeZone& zone);
std::optional<DateTime> fromStoredText(std::string_view text, const TimeZone& zone);

}  // namespace engine
