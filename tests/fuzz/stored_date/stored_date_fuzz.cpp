// Stored dates (the decimal text a date is kept as in the preferences), read
// in zones with and without daylight saving and ahead of and behind UTC.
// Promise: text no date produces reads as nothing; a date read back is a
// valid one that stores and reads again as itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/time_zone.h"
#include "support/fuzz_support.h"

namespace {

std::vector<std::shared_ptr<const engine::TimeZone>> zones() {
  std::vector<std::shared_ptr<const engine::TimeZone>> out{engine::TimeZone::utc()};
  for (const char* name : {"Europe/Berlin", "America/New_York", "Pacific/Kiritimati", "Pacific/Pago_Pago",
                           "Australia/Lord_Howe", "CET-1CEST,M3.5.0,M10.5.0/3"})
    if (auto z = engine::TimeZone::load(name)) out.push_back(*z);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto kZones = zones();
  const std::string_view text = tw_fuzz::asText(data, size);
  for (const auto& zone : kZones) {
    auto d = engine::fromStoredText(text, *zone);
    if (!d) continue;
    const std::string where = " in " + zone->name() + " from \"" + std::string(text) + "\"";
    tw_fuzz::expect(d->ticks() >= 0 && d->ticks() <= engine::DateTime::kMaxTicks, "a date outside the calendar" + where);
    auto again = engine::fromStoredText(engine::toStoredText(*d, *zone), *zone);
    tw_fuzz::expect(again.has_value(), "a date read back does not read again" + where);
    tw_fuzz::expect(again->identical(*d), "a date read back reads again as " + again->toString() + ", not " +
                                              d->toString() + where);
    // What the game does with one: shows it, compares it, converts it.
    (void)d->toString();
    (void)engine::unixSeconds(*d, *zone);
    (void)engine::toUniversal(*d, *zone).civil();
    (void)engine::toLocal(*d, *zone).addDays(1).addSeconds(-0.5);
  }
  return 0;
}
