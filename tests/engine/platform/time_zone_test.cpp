#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/time_zone.h"

using engine::TimeZone;

namespace {

// The C library's answer for a zone, as the reference. TZ is set only for
// the call and put back afterwards.
class LibcZone {
 public:
  explicit LibcZone(const char* name) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    hadTz_ = std::getenv("TZ") != nullptr;
    ::setenv("TZ", name, 1);
    ::tzset();
  }
  ~LibcZone() {
    if (hadTz_) ::setenv("TZ", saved_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  TimeZone::Offset at(std::int64_t t) const {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    ::localtime_r(&tt, &tm);
    return {static_cast<std::int32_t>(tm.tm_gmtoff), tm.tm_isdst > 0};
  }

 private:
  std::string saved_;
  bool hadTz_ = false;
};

}  // namespace

TEST(TimeZone, OffsetsAgreeWithTheCLibrary) {
  // Zone files through 2037 and their rule lines beyond it, north and south,
  // half-hour and 45-minute offsets.
  for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "America/St_Johns",
                           "Asia/Kolkata", "Pacific/Chatham", "America/Santiago", "Europe/London"}) {
    auto z = TimeZone::load(name);
    ASSERT_TRUE(z) << z.error();
    LibcZone ref(name);
    // Every 5 days and 7 hours from 1960 to 2150.
    for (std::int64_t t = -315619200; t < 5680281600; t += 5 * 86400 + 7 * 3600) {
      auto mine = (*z)->atUtc(t);
      auto theirs = ref.at(t);
      ASSERT_EQ(mine.seconds, theirs.seconds) << name << " at " << t;
      ASSERT_EQ(mine.dst, theirs.dst) << name << " at " << t;
    }
  }
}

TEST(TimeZone, TransitionInstantsAreExact) {
  auto berlin = *TimeZone::load("Europe/Berlin");
  // 2026-03-29 01:00 UTC and 2100-03-28 01:00 UTC (the rule line).
  for (std::int64_t change : {std::int64_t{1774746000}, std::int64_t{4109878800}}) {
    EXPECT_EQ(berlin->atUtc(change - 1).seconds, 3600);
    EXPECT_EQ(berlin->atUtc(change).seconds, 7200);
    EXPECT_TRUE(berlin->atUtc(change).dst);
  }
}

TEST(TimeZone, WallTimesMapToNoneOneOrTwoInstants) {
  auto berlin = *TimeZone::load("Europe/Berlin");
  auto local = [](std::int64_t utc, int off) { return utc + off; };
  // 02:30 on 2026-03-29 is skipped, on 2026-10-25 it repeats, at noon it is plain.
  EXPECT_EQ(berlin->mapLocal(local(1774746000, 3600) + 1800).count, 0);
  auto twice = berlin->mapLocal(1792895400);  // 2026-10-25 02:30 as local seconds
  EXPECT_EQ(twice.count, 2);
  EXPECT_TRUE(twice.first.dst);
  EXPECT_FALSE(twice.second.dst);
  EXPECT_EQ(berlin->mapLocal(1781352000).count, 1);
}

TEST(TimeZone, NamesAndRules) {
  struct Case {
    const char* name;
    bool loads;
  };
  for (Case c : {Case{"UTC", true}, Case{"Europe/Berlin", true}, Case{"CET-1CEST,M3.5.0,M10.5.0/3", true},
                 Case{"<+0330>-3:30", true}, Case{"Not/AZone", false}, Case{"../../etc/passwd", false},
                 Case{"/etc/localtime", false}, Case{"", false}}) {
    auto z = TimeZone::load(c.name);
    EXPECT_EQ(z.ok(), c.loads) << c.name;
    if (!c.loads) {
      EXPECT_FALSE(z.error().empty());
    }
  }
  auto rule = *TimeZone::load("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(rule->atUtc(1781352000).seconds, 7200);  // June
  EXPECT_EQ(rule->atUtc(1768474800).seconds, 3600);  // January
  EXPECT_EQ((*TimeZone::load("<+0330>-3:30"))->atUtc(0).seconds, 12600);
}
