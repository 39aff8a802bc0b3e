#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/platform/date_time.h"
#include "engine/platform/time_zone.h"

namespace engine {

// The wall clock and the device's zone. The game reads "now" through the
// clock of its context, so tests fix both the instant and the zone.
class Clock {
 public:
  virtual ~Clock() = default;
  // 100 ns ticks of the current instant in UTC (from 0001-01-01).
  virtual std::int64_t utcTicks() const = 0;
  virtual std::shared_ptr<const TimeZone> zone() const = 0;

  DateTime utcNow() const;
  DateTime now() const;  // local time of the zone
  std::int64_t unixSeconds() const;
};

// The machine's clock and zone (the zone is read once).
class SystemClock : public Clock {
 public:
  SystemClock();
  std::int64_t utcTicks() const override;
  std::shared_ptr<const TimeZone> zone() const override { return zone_; }

 private:
  std::shared_ptr<const TimeZone> zone_;
};

// A clock that stands still until told: for tests and replays.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime utc = DateTime::fromUnixSeconds(0),
                       std::shared_ptr<const TimeZone> zone = TimeZone::utc());
  std::int64_t utcTicks() const override;
  std::shared_ptr<const TimeZone> zone() const override;

  void setUtc(const DateTime& utc);
  void setUnixSeconds(double seconds) { setUtc(DateTime::fromUnixSeconds(seconds)); }
  void advanceSeconds(double seconds);
  void setZone(std::shared_ptr<const TimeZone> zone);

 private:
  mutable std::mutex mutex_;
  std::int64_t ticks_;
  std::shared_ptr<const TimeZone> zone_;
};

// The clock of the current context (a SystemClock until one is set).
Clock& clock();
void setClock(std::shared_ptr<Clock> c);

// The stored-date helpers in the current clock's zone.
std::string toStoredText(const DateTime& d);
std::optional<DateTime> fromStoredText(std::string_view text);

}  // namespace engine
