/*
 * Converts between tick counts, calendar fields, Unix time, zoned local times and the stored
 * 64-bit number. The factories check or clamp their ticks, so a DateTime stays within 0 to
 * kMaxTicks and the arithmetic here relies on it. Wall time becomes an instant through
 * offsetOfLocal, and an instant becomes wall time through localFromUtcTicks, which sets the
 * repeated-hour mark that offsetOfLocal later reads. Those two must keep agreeing on what the mark
 * means, or a local date would not survive being stored and read back.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/civil.h"

namespace engine {

namespace {

constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::int64_t kKindShift = 62;
// Ticks wrap round at 2^62: a local time just after the minimum date, in a
// zone ahead of UTC, is stored as a negative UTC tick count wrapped below it.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
constexpr std::int64_t kDaysTo1970 = 719162;  // 0001-01-01 to 1970-01-01

std::int64_t offsetTicks(const TimeZone::Offset& o) { return std::int64_t{o.seconds} * DateTime::kTicksPerSecond; }

// Rounds down, so a tick just before 1970 falls in second -1 and not in second 0.
std::int64_t floorSeconds(std::int64_t ticks) { return floorDiv(ticks, DateTime::kTicksPerSecond); }

// The offset of a wall time: the marked instant of a repeated hour, the
// standard one otherwise; before the gap for a skipped one.
TimeZone::Offset offsetOfLocal(std::int64_t localTicks, bool ambiguousDst, const TimeZone& zone) {
  std::int64_t local = floorSeconds(localTicks - DateTime::kUnixEpochTicks);
  TimeZone::LocalMapping m = zone.mapLocal(local);
  if (m.count == 2) {
    // When clocks go back from +2 to +1, 02:30 occurs twice: marked it takes the DST offset +2
    // (00:30 UTC), unmarked +1 (01:30 UTC).
    if (m.first.dst != m.second.dst) return (m.first.dst == ambiguousDst) ? m.first : m.second;
    // Both offsets carry the same DST flag, as when a zone shifts its base offset, so the mark
    // picks by position instead.
    return ambiguousDst ? m.first : m.second;
  }
  if (m.count == 1) return m.first;
  // A skipped time avoids the DST side: with +1 before the gap and +2 after it, 02:30 counts as
  // 01:30 UTC, which then reads as 03:30.
  return m.first.dst ? m.second : m.first;
}

}  // namespace

std::optional<DateTime> DateTime::fromTicks(std::int64_t ticks, DateKind kind, bool ambiguousDst) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  // The mark is dropped for other kinds, so a set mark implies a local time.
  return DateTime(ticks, kind, kind == DateKind::Local && ambiguousDst);
}

std::optional<DateTime> DateTime::fromCivil(const CivilTime& c, DateKind kind) {
  // The month is checked before daysInMonth(), which uses it as an array index. Second 60 is
  // refused, so leap seconds cannot be expressed.
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > daysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
      c.second < 0 || c.second > 59 || c.fraction < 0 || c.fraction >= kTicksPerSecond)
    return std::nullopt;
  // 0001-01-01 is day -719162 from 1970, so the sum starts at 0.
  std::int64_t days = daysFromCivil(c.year, c.month, c.day) + kDaysTo1970;
  std::int64_t secs = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
  return fromTicks(secs * kTicksPerSecond + c.fraction, kind);
}

DateTime DateTime::fromUnixSeconds(double seconds) {
  constexpr double kMaxSeconds = double(kMaxTicks - kUnixEpochTicks) / double(kTicksPerSecond);
  constexpr double kMinSeconds = -double(kUnixEpochTicks) / double(kTicksPerSecond);
  // Written as a negated comparison so that NaN also lands on the minimum date.
  if (!(seconds > kMinSeconds)) return DateTime(0, DateKind::Utc, false);
  if (seconds >= kMaxSeconds) return DateTime(kMaxTicks, DateKind::Utc, false);
  // Whole seconds exactly, the fraction rounded to the tick.
  double whole = std::floor(seconds);
  // For -0.25 the floor is -1 and the rest 0.75, giving 7500000 ticks past the second before the
  // epoch.
  std::int64_t ticks = static_cast<std::int64_t>(whole) * kTicksPerSecond + kUnixEpochTicks +
                       std::llround((seconds - whole) * double(kTicksPerSecond));
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), DateKind::Utc, false);
}

CivilTime DateTime::civil() const {
  // Ticks are never negative here, so plain division and remainder already round down.
  std::int64_t secs = ticks_ / kTicksPerSecond;
  CivilDate d = civilFromDays(secs / 86400 - kDaysTo1970);
  std::int64_t sod = secs % 86400;
  return {static_cast<int>(d.year), d.month, d.day, static_cast<int>(sod / 3600), static_cast<int>(sod / 60 % 60),
          static_cast<int>(sod % 60), ticks_ % kTicksPerSecond};
}

DateTime DateTime::addTicks(std::int64_t delta) const {
  std::int64_t t;
  // On overflow the sign of delta tells which end of the calendar was passed.
  if (__builtin_add_overflow(ticks_, delta, &t)) t = delta > 0 ? kMaxTicks : 0;
  if (t < 0) t = 0;
  if (t > kMaxTicks) t = kMaxTicks;
  // The repeated-hour mark is not carried over, even for a zero delta, so a local result counts as
  // unmarked.
  return DateTime(t, kind_, false);
}

DateTime DateTime::addSeconds(double seconds) const {
  double d = std::round(seconds * double(kTicksPerSecond));
  // Converting a double beyond the 64-bit range is undefined, so values near 2^63 (about 9.22e18),
  // infinities included, go to addTicks() as extremes and saturate there.
  if (d >= 9.2e18) return addTicks(std::numeric_limits<std::int64_t>::max());
  if (d <= -9.2e18) return addTicks(std::numeric_limits<std::int64_t>::min());
  return addTicks(static_cast<std::int64_t>(d));
}

// A day is a flat 86400 seconds on the date's own ticks, so a local date keeps its wall time
// across a clock change.
DateTime DateTime::addDays(double days) const { return addSeconds(days * 86400.0); }

std::string DateTime::toString() const {
  CivilTime c = civil();
  const char* k = kind_ == DateKind::Local ? " local" : kind_ == DateKind::Utc ? "Z" : "";
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", c.year, c.month, c.day, c.hour, c.minute, c.second,
                     c.fraction, k);
}

DateTime localFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone) {
  TimeZone::Offset off = zone.atUtc(floorSeconds(utcTicks - DateTime::kUnixEpochTicks));
  std::int64_t local = utcTicks + offsetTicks(off);
  // Near the calendar's ends the offset can push the wall time outside; clamping keeps the
  // dereference below valid.
  if (local < 0) local = 0;
  if (local > DateTime::kMaxTicks) local = DateTime::kMaxTicks;
  // The earlier instant of a repeated wall time is marked, so that it
  // converts back to itself.
  TimeZone::LocalMapping m = zone.mapLocal(floorSeconds(local - DateTime::kUnixEpochTicks));
  // With clocks going back from +2 to +1, 00:30 and 01:30 UTC both read 02:30, and the one at +2
  // gets the mark.
  bool ambiguous = m.count == 2 && off.dst && off == m.first;
  // Equal DST flags cannot tell the two instants apart, so the offset itself is compared, matching
  // the choice by position in offsetOfLocal.
  if (m.count == 2 && m.first.dst == m.second.dst) ambiguous = off == m.first;
  return *DateTime::fromTicks(local, DateKind::Local, ambiguous);
}

DateTime toUniversal(const DateTime& d, const TimeZone& zone) {
  if (d.kind() == DateKind::Utc) return d;
  std::int64_t utc = d.ticks() - offsetTicks(offsetOfLocal(d.ticks(), d.ambiguousDst(), zone));
  if (utc < 0) utc = 0;
  if (utc > DateTime::kMaxTicks) utc = DateTime::kMaxTicks;
  return *DateTime::fromTicks(utc, DateKind::Utc);
}

DateTime toLocal(const DateTime& d, const TimeZone& zone) {
  if (d.kind() == DateKind::Local) return d;
  return localFromUtcTicks(d.ticks(), zone);
}

std::int64_t unixSeconds(const DateTime& d, const TimeZone& zone) {
  std::int64_t t = toUniversal(d, zone).ticks() - DateTime::kUnixEpochTicks;
  return t / DateTime::kTicksPerSecond;  // truncates towards zero
}

std::int64_t toBinary(const DateTime& d, const TimeZone& zone) {
  // Unspecified adds no bits and Utc sets bit 62, which leaves bit 63 free to mean local.
  if (d.kind() != DateKind::Local)
    return d.ticks() | (std::int64_t{static_cast<std::uint8_t>(d.kind())} << kKindShift);
  std::int64_t stored = d.ticks() - offsetTicks(offsetOfLocal(d.ticks(), d.ambiguousDst(), zone));
  // The UTC ticks are wrapped and not clamped, so no information is lost: the minimum date in a +1
  // zone gives -36000000000, stored as 2^62 - 36000000000.
  if (stored < 0) stored += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
}

std::optional<DateTime> fromBinary(std::int64_t value, const TimeZone& zone) {
  std::int64_t ticks = value & kTicksMask;
  if ((static_cast<std::uint64_t>(value) & kLocalMask) == 0) {
    DateKind kind = ((value >> kKindShift) & 1) ? DateKind::Utc : DateKind::Unspecified;
    return DateTime::fromTicks(ticks, kind);
  }
  // A count within a day of 2^62 is a wrapped negative one. The two ranges cannot collide, since
  // kMaxTicks is about 3.16e18 and 2^62 about 4.61e18.
  if (ticks > kTicksCeiling - DateTime::kTicksPerDay) ticks -= kTicksCeiling;
  // Instants just outside the calendar take the offset at its nearest end.
  std::int64_t probe = ticks < 0 ? 0 : ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks;
  TimeZone::Offset off = zone.atUtc(floorSeconds(probe - DateTime::kUnixEpochTicks));
  std::int64_t local = ticks + offsetTicks(off);
  if (local < 0 || local > DateTime::kMaxTicks) return std::nullopt;
  // The wall time is on the calendar although its instant is not, so it is used directly and left
  // unmarked.
  if (probe != ticks) return DateTime::fromTicks(local, DateKind::Local);
  return localFromUtcTicks(ticks, zone);
}

// Local dates come out as negative numbers, because bit 63 is the sign bit.
std::string toStoredText(const DateTime& d, const TimeZone& zone) { return std::to_string(toBinary(d, zone)); }

std::optional<DateTime> fromStoredText(std::string_view text, const TimeZone& zone) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars accepts a leading minus but no plus or blanks, and reports numbers beyond 64 bits
  // as an error; the pointer test refuses trailing characters.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return fromBinary(v, zone);
}

}  // namespace engine
