/*
 * Checks how dates are turned into stored 64-bit text and back, and how the clock reads in a
 * chosen zone. Most cases build a UTC instant with at(), view it in a zone through localAt(),
 * store it and compare the result with hand-computed ticks or with the date read back. The
 * daylight-saving cases matter most, since there one wall time can mean two instants or none. The
 * clock tests create a Context before they set or read the clock.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"

using engine::CivilTime;
using engine::DateKind;
using engine::DateTime;
using engine::TimeZone;

namespace {

// A zone that fails to load is reported as a test failure, and UTC stands in so that callers can
// still dereference the result.
std::shared_ptr<const TimeZone> zone(const char* name) {
  auto z = TimeZone::load(name);
  EXPECT_TRUE(z.ok()) << z.error();
  return z.ok() ? *z : TimeZone::utc();
}

DateTime at(int y, int mo, int d, int h, int mi, int s = 0, DateKind kind = DateKind::Utc) {
  // The civil fields are taken as they stand, without any zone; the kind only labels them.
  auto t = DateTime::fromCivil({y, mo, d, h, mi, s, 0}, kind);
  EXPECT_TRUE(t.has_value());
  return t.value_or(DateTime());
}

// The local time a clock fixed at this UTC instant reads in the zone.
DateTime localAt(const TimeZone& z, const DateTime& utc) { return engine::localFromUtcTicks(utc.ticks(), z); }

}  // namespace

TEST(StoredDate, MinimumAndMaximumAreStoredAsPlainTicks) {
  auto berlin = zone("Europe/Berlin");
  EXPECT_EQ(engine::toStoredText(DateTime::minValue(), *berlin), "0");
  // The largest tick count is stored without a kind bit and without a shift by Berlin's offset, so
  // the end of the calendar reads back the same in any zone.
  EXPECT_EQ(engine::toStoredText(DateTime::maxValue(), *berlin), "3155378975999999999");
  EXPECT_EQ(DateTime::maxValue().toString(), "9999-12-31T23:59:59.9999999");

  auto max = engine::fromStoredText("3155378975999999999", *berlin);
  ASSERT_TRUE(max);
  EXPECT_TRUE(max->identical(DateTime::maxValue()));
  auto min = engine::fromStoredText("0", *berlin);
  ASSERT_TRUE(min);
  EXPECT_TRUE(min->identical(DateTime::minValue()));
  // One tick beyond the calendar is no date.
  EXPECT_FALSE(engine::fromStoredText("3155378976000000000", *berlin));
}

TEST(StoredDate, LocalTimeIsStoredAsUtcTicksWithTheTopBitSet) {
  auto berlin = zone("Europe/Berlin");
  DateTime noon = localAt(*berlin, at(2026, 1, 15, 11, 0));
  EXPECT_EQ(noon.kind(), DateKind::Local);
  EXPECT_EQ(noon.civil(), (CivilTime{2026, 1, 15, 12, 0, 0, 0}));
  // 2026-01-15 11:00 UTC is 639040716000000000 ticks; bit 63 marks local.
  EXPECT_EQ(engine::toBinary(noon, *berlin), static_cast<std::int64_t>(639040716000000000ull | (1ull << 63)));
  // The same 64 bits as a signed number: 639040716000000000 - 2^63 = -8584331320854775808.
  EXPECT_EQ(engine::toStoredText(noon, *berlin), "-8584331320854775808");
  // UTC and zoneless dates keep their ticks and carry their kind.
  EXPECT_EQ(engine::toBinary(at(2026, 1, 15, 11, 0), *berlin), 639040716000000000 | (std::int64_t{1} << 62));
  // An unspecified date has both top bits clear, so its binary form is just its ticks.
  EXPECT_EQ(engine::toBinary(at(2026, 1, 15, 11, 0, 0, DateKind::Unspecified), *berlin), 639040716000000000);
}

TEST(StoredDate, RoundTripsToTheTick) {
  auto zoneName = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Sydney", "Asia/Kolkata"};
  for (const char* name : zoneName) {
    auto z = zone(name);
    // The first and last dates stay about half a day or more inside the calendar, so no zone
    // offset pushes them out. Between them are a fraction of a second down to the tick, the first
    // second that a signed 32-bit Unix time can't hold, and the leap day of a century year.
    for (DateTime utc : {at(1, 1, 1, 12, 0), at(1970, 1, 1, 0, 0), at(2026, 7, 4, 9, 15, 42).addTicks(1234567),
                         at(2038, 1, 19, 3, 14, 8), at(2400, 2, 29, 23, 59, 59), at(9999, 12, 30, 12, 0)}) {
      // Each instant is tried as local, UTC and unspecified, because the kind must survive as well
      // as the ticks.
      for (DateTime d : {localAt(*z, utc), utc, *DateTime::fromTicks(utc.ticks(), DateKind::Unspecified)}) {
        auto back = engine::fromStoredText(engine::toStoredText(d, *z), *z);
        ASSERT_TRUE(back) << name << " " << d.toString();
        EXPECT_TRUE(back->identical(d)) << name << " " << d.toString() << " came back as " << back->toString();
      }
    }
  }
}

TEST(StoredDate, LocalTimeIsReadInTheCurrentZone) {
  auto berlin = zone("Europe/Berlin");
  auto newYork = zone("America/New_York");
  // Berlin is at UTC+2 in June and New York at UTC-4, so the stored 10:00 UTC reads as 12:00 in
  // one and 06:00 in the other.
  std::string stored = engine::toStoredText(localAt(*berlin, at(2026, 6, 1, 10, 0)), *berlin);  // 12:00 in Berlin
  auto inNewYork = engine::fromStoredText(stored, *newYork);
  ASSERT_TRUE(inNewYork);
  EXPECT_EQ(inNewYork->kind(), DateKind::Local);
  EXPECT_EQ(inNewYork->civil(), (CivilTime{2026, 6, 1, 6, 0, 0, 0}));
  // The same instant either way.
  EXPECT_EQ(engine::toUniversal(*inNewYork, *newYork), at(2026, 6, 1, 10, 0));
}

TEST(StoredDate, RepeatedHourKeepsBothInstantsApart) {
  // Berlin goes back from 03:00 CEST to 02:00 CET on 2026-10-25: 02:30 happens twice.
  auto berlin = zone("Europe/Berlin");
  DateTime first = localAt(*berlin, at(2026, 10, 25, 0, 30));
  DateTime second = localAt(*berlin, at(2026, 10, 25, 1, 30));
  EXPECT_EQ(first.civil(), second.civil());
  // The binary forms below still differ, so a local date must carry more than its ticks to tell
  // the two passes of the hour apart.
  EXPECT_EQ(first, second);  // same wall time, same ticks
  // 02:30 CEST is 00:30 UTC and 02:30 CET is 01:30 UTC. The two values are 36000000000 ticks
  // apart, one hour at 10000000 ticks a second.
  EXPECT_EQ(engine::toBinary(first, *berlin), static_cast<std::int64_t>(639284850000000000ull | (1ull << 63)));
  EXPECT_EQ(engine::toBinary(second, *berlin), static_cast<std::int64_t>(639284886000000000ull | (1ull << 63)));
  for (DateTime d : {first, second}) {
    auto back = engine::fromStoredText(engine::toStoredText(d, *berlin), *berlin);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->identical(d));
  }
}

TEST(StoredDate, SkippedHourIsStoredWithTheOffsetBeforeTheGap) {
  // 2026-03-29 02:30 does not exist in Berlin (02:00 CET jumps to 03:00 CEST).
  auto berlin = zone("Europe/Berlin");
  // Built from raw ticks, because no UTC instant converts to this wall time; at() only supplies
  // the tick count.
  DateTime wall = *DateTime::fromTicks(at(2026, 3, 29, 2, 30).ticks(), DateKind::Local);
  // With the CET offset, 02:30 becomes 01:30 UTC. That is after the change at 01:00 UTC, so it
  // reads back with the CEST offset as 03:30.
  EXPECT_EQ(engine::toBinary(wall, *berlin), static_cast<std::int64_t>(639103446000000000ull | (1ull << 63)));
  auto back = engine::fromBinary(engine::toBinary(wall, *berlin), *berlin);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->civil(), (CivilTime{2026, 3, 29, 3, 30, 0, 0}));
}

TEST(StoredDate, OneDayLaterIsTheSameWallTimeAcrossTheChange) {
  auto berlin = zone("Europe/Berlin");
  DateTime saturdayNoon = localAt(*berlin, at(2026, 3, 28, 11, 0));  // 12:00 CET
  // Adds 24 hours to the wall time and leaves the zone out of it; the offset is looked up only on
  // conversion to UTC.
  DateTime tomorrow = saturdayNoon.addDays(1);
  EXPECT_EQ(tomorrow.civil(), (CivilTime{2026, 3, 29, 12, 0, 0, 0}));
  // ...which is only 23 hours later: 10:00 UTC under summer time.
  EXPECT_EQ(engine::toUniversal(tomorrow, *berlin), at(2026, 3, 29, 10, 0));
  auto back = engine::fromStoredText(engine::toStoredText(tomorrow, *berlin), *berlin);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->identical(tomorrow));
}

TEST(StoredDate, LocalTimeNearTheMinimumWrapsRound) {
  // Ahead of UTC, the first hours of year 1 are an instant before the
  // calendar; the stored ticks wrap below 2^62 and still read back.
  auto tokyo = zone("Asia/Tokyo");
  // One minute after the calendar starts; taking off Tokyo's offset of some nine hours gives a
  // negative tick count.
  DateTime early = *DateTime::fromTicks(DateTime::kTicksPerSecond * 60, DateKind::Local);
  std::int64_t stored = engine::toBinary(early, *tokyo);
  // The local mark in the sign bit must survive the wrap, or the value would not read back as
  // local.
  EXPECT_LT(stored, 0);
  auto back = engine::fromBinary(stored, *tokyo);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->identical(early));
}

TEST(StoredDate, TextThatIsNoDateIsRefused) {
  auto utc = TimeZone::utc();
  // The whole text must be one number that fits. A lenient parser such as strtoll would skip the
  // blank in " 5", take "+12" and stop early in "12x" and "1.5"; the long row of nines overflows
  // 64 bits.
  for (const char* text : {"", " 5", "5 ", "abc", "12x", "+12", "1.5", "99999999999999999999", "--1"})
    EXPECT_FALSE(engine::fromStoredText(text, *utc)) << '"' << text << '"';
}

TEST(StoredDate, DatesCompareByTheirTicks) {
  auto berlin = zone("Europe/Berlin");
  DateTime now = localAt(*berlin, at(2026, 5, 5, 5, 5));
  EXPECT_LT(now, DateTime::maxValue());
  EXPECT_GT(now, DateTime::minValue());
  EXPECT_GT(now.addSeconds(1), now);
  EXPECT_EQ(DateTime::maxValue().addDays(1), DateTime::maxValue());  // saturates
  EXPECT_EQ(DateTime::minValue().addDays(-1), DateTime::minValue());
}

TEST(Clock, TestsFixTheInstantAndTheZone) {
  engine::Context ctx;
  auto fixed = std::make_shared<engine::ManualClock>(at(2026, 1, 15, 11, 0), zone("Europe/Berlin"));
  engine::setClock(fixed);
  EXPECT_EQ(engine::clock().now().civil(), (CivilTime{2026, 1, 15, 12, 0, 0, 0}));
  EXPECT_EQ(engine::clock().unixSeconds(), 1768474800);
  EXPECT_EQ(engine::toStoredText(engine::clock().now()), "-8584331320854775808");

  // Moves only the zone. The instant stays, so the wall time changes from 12:00 to 06:00 while the
  // Unix seconds remain equal.
  fixed->setZone(zone("America/New_York"));
  EXPECT_EQ(engine::clock().now().civil(), (CivilTime{2026, 1, 15, 6, 0, 0, 0}));
  EXPECT_EQ(engine::unixSeconds(engine::clock().now(), *engine::clock().zone()), 1768474800);
  fixed->advanceSeconds(0.5);
  EXPECT_EQ(engine::clock().unixSeconds(), 1768474800);  // cut towards zero
  // The fraction counts ticks of 100 nanoseconds, so half a second is 5000000.
  EXPECT_EQ(engine::clock().utcNow().civil().fraction, 5'000'000);
}

TEST(Clock, EachContextStartsWithTheSystemClock) {
  {
    engine::Context ctx;
    // A manual clock made without arguments stands at the Unix epoch, which no real clock would
    // show, so the second half can tell whether it was carried over.
    engine::setClock(std::make_shared<engine::ManualClock>());
    EXPECT_EQ(engine::clock().unixSeconds(), 0);
  }
  engine::Context fresh;
  EXPECT_GT(engine::clock().unixSeconds(), 1700000000);
  EXPECT_LT(engine::clock().now(), DateTime::maxValue());
}

TEST(StoredDate, UnixSecondsConvertExactly) {
  EXPECT_EQ(DateTime::fromUnixSeconds(1768474800).ticks(), 639040716000000000);
  // A quarter of a second is 2500000 ticks, added to the whole seconds above.
  EXPECT_EQ(DateTime::fromUnixSeconds(1768474800.25).ticks(), 639040716002500000);
  EXPECT_EQ(DateTime::fromUnixSeconds(-1.5).ticks(), DateTime::kUnixEpochTicks - 15'000'000);
  // Seconds far outside the calendar are clamped to its ends; converting such a double straight to
  // a 64-bit integer would be undefined.
  EXPECT_EQ(DateTime::fromUnixSeconds(-1e300), DateTime::minValue());
  EXPECT_EQ(DateTime::fromUnixSeconds(1e300), DateTime::maxValue());
  // Before 1970 the fraction is cut towards zero, as for any instant.
  EXPECT_EQ(engine::unixSeconds(DateTime::fromUnixSeconds(-1.5), *TimeZone::utc()), -1);
}
