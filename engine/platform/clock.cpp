/*
 * Builds the readings of a clock from two virtual calls, utcTicks() and zone(), so a subclass
 * supplies just those. The context's clock sits in a context slot that is filled with a
 * SystemClock on first use. The short stored-text helpers take their zone from that same clock, so
 * replacing it changes how local dates are written and read.
 */
#include "engine/platform/clock.h"

#include <chrono>

#include "engine/context/context_static.h"

namespace engine {

namespace {
ContextStatic<std::shared_ptr<Clock>> g_clock;
}

// The result is dereferenced unchecked, so utcTicks() must stay within 0 to kMaxTicks.
DateTime Clock::utcNow() const { return *DateTime::fromTicks(utcTicks(), DateKind::Utc); }

DateTime Clock::now() const { return localFromUtcTicks(utcTicks(), *zone()); }

std::int64_t Clock::unixSeconds() const { return (utcTicks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond; }

SystemClock::SystemClock() : zone_(TimeZone::system()) {}

std::int64_t SystemClock::utcTicks() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  return ticks.count() + DateTime::kUnixEpochTicks;
}

ManualClock::ManualClock(DateTime utc, std::shared_ptr<const TimeZone> zone)
    : ticks_(utc.ticks()), zone_(std::move(zone)) {}

std::int64_t ManualClock::utcTicks() const {
  std::lock_guard lock(mutex_);
  return ticks_;
}

std::shared_ptr<const TimeZone> ManualClock::zone() const {
  // The pointer is returned by value under the lock, so a caller keeps its zone alive even if
  // setZone() replaces it meanwhile.
  std::lock_guard lock(mutex_);
  return zone_;
}

void ManualClock::setUtc(const DateTime& utc) {
  std::lock_guard lock(mutex_);
  ticks_ = utc.ticks();
}

void ManualClock::advanceSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  // Going through addSeconds() rounds to the tick and saturates at the calendar's ends; negative
  // seconds move the clock back.
  ticks_ = DateTime::fromTicks(ticks_)->addSeconds(seconds).ticks();
}

void ManualClock::setZone(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard lock(mutex_);
  // A null zone becomes UTC, because now() dereferences what zone() returns.
  zone_ = zone ? std::move(zone) : TimeZone::utc();
}

Clock& clock() {
  auto& slot = g_clock.get();
  if (!slot) slot = std::make_shared<SystemClock>();
  return *slot;
}

void setClock(std::shared_ptr<Clock> c) { g_clock = std::move(c); }

std::string toStoredText(const DateTime& d) { return toStoredText(d, *clock().zone()); }

std::optional<DateTime> fromStoredText(std::string_view text) { return fromStoredText(text, *clock().zone()); }

}  // namespace engine
