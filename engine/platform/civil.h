/*
 * Converts between year-month-day dates and day counts in pure integer arithmetic that can run at
 * compile time. Both directions treat the year as starting in March, which puts the leap day last,
 * and split time into 400-year eras of 146097 days. Inputs are not validated, so months must
 * already be 1 to 12.
 */
#pragma once

#include <cstdint>

// Proleptic Gregorian calendar arithmetic on day numbers (days since
// 1970-01-01), valid for every year the stored dates can hold.
namespace engine {

struct CivilDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // C++ division truncates towards zero: -1 / 400 is 0, while the floor needed for the era is -1.
  std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr bool isLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int daysInMonth(std::int64_t y, int m) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Days before the month in a year starting in March: 1 March gives 2 / 5 = 0, 1 April gives 155
  // / 5 = 31.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days: the era's last day, 146096, gives (146096 - 100 + 4 - 1) /
  // 365 = 399, not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

// 0 = Sunday.
constexpr int weekdayFromDays(std::int64_t z) { return static_cast<int>(floorDiv(z + 4, 7) * -7 + z + 4); }

}  // namespace engine
