#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

// A time zone of the system's zone database (TZif files), or a POSIX TZ
// rule. Immutable once loaded, so one zone can serve every thread; the
// process TZ is never read or changed after loading.
class TimeZone {
 public:
  struct Offset {
    std::int32_t seconds = 0;  // local minus UTC
    bool dst = false;
    bool operator==(const Offset&) const = default;
  };

  // A local wall time maps to one instant, to two (the repeated hour when
  // clocks go back: `first` is the earlier instant) or to none (the hour
  // skipped when clocks go forward).
  struct LocalMapping {
    int count = 0;
    Offset first;
    Offset second;
  };

  static std::shared_ptr<const TimeZone> utc();
  // A zone name of the database ("Europe/Berlin"), "UTC", or a POSIX rule
  // ("CET-1CEST,M3.5.0,M10.5.0/3").
  static Result<std::shared_ptr<const TimeZone>> load(std::string_view name);
  // The machine's zone: $TZ, else /etc/localtime, else UTC.
  static std::shared_ptr<const TimeZone> system();

  const std::string& name() const { return name_; }
  Offset atUtc(std::int64_t unixSeconds) const;
  LocalMapping mapLocal(std::int64_t localUnixSeconds) const;

  struct Rule;  // a POSIX TZ rule

 private:
  TimeZone() = default;
  static Result<std::shared_ptr<const TimeZone>> fromTzif(std::string name, const std::string& bytes);
  Offset ruleAt(std::int64_t unixSeconds) const;

  std::string name_;
  std::vector<std::int64_t> transitions_;  // UTC seconds, ascending
  std::vector<std::uint8_t> typeOf_;       // ttinfo index after each transition
  std::vector<Offset> types_;
  Offset beforeFirst_;
  std::shared_ptr<const Rule> rule_;       // after the last transition
};

}  // namespace engine
