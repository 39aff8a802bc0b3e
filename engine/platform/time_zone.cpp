/*
 * Answers which UTC offset holds at an instant, and which offsets a local wall time can have, from
 * binary TZif data or a POSIX TZ string. Loading fills a new zone and hands it out as const, so
 * lookups need no locking. An instant is looked up in the transition table first, and the rule
 * takes over from the last transition on. The local mapping has no data of its own: it probes the
 * UTC lookup around the wall time and keeps the offsets that map back.
 */
#include "engine/platform/time_zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/log/log.h"
#include "engine/platform/civil.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

constexpr std::int64_t kDay = 86400;

// --- POSIX TZ rules -----------------------------------------------------------

struct RuleDate {
  enum class Form { Julian1, Julian0, MonthWeekDay } form = Form::MonthWeekDay;
  int day = 0, week = 0, month = 0;  // Jn / n use day; Mm.w.d use all three
  std::int64_t time = 7200;          // seconds after local midnight
};

// A cursor over the text. A failed call may already have consumed characters and nothing rewinds,
// so the caller has to give up on the first failure. Only a view is held, so the text must outlive
// the parser.
class RuleParser {
 public:
  explicit RuleParser(std::string_view s) : s_(s) {}

  bool done() const { return i_ == s_.size(); }
  bool peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
  bool eat(char c) {
    if (!peek(c)) return false;
    ++i_;
    return true;
  }

  // Skips a zone abbreviation without storing it. The bracketed form takes anything up to '>', so
  // "<+03>" can hold signs and digits; the bare form needs at least three letters.
  bool name() {
    if (eat('<')) {
      while (i_ < s_.size() && s_[i_] != '>') ++i_;
      return eat('>');
    }
    std::size_t start = i_;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ - start >= 3;
  }
  // Stops after maxDigits and leaves further digits unread, so the caller's next check sees them.
  // The callers pass at most 3, which keeps v far from overflow.
  std::optional<int> number(int maxDigits) {
    std::size_t start = i_;
    int v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])) && int(i_ - start) < maxDigits)
      v = v * 10 + (s_[i_++] - '0');
    if (i_ == start) return std::nullopt;
    return v;
  }
  // [+-]hh[:mm[:ss]] in seconds.
  std::optional<std::int64_t> hms() {
    int sign = 1;
    if (eat('-')) sign = -1;
    else eat('+');
    auto h = number(3);
    if (!h) return std::nullopt;
    std::int64_t v = std::int64_t{*h} * 3600;
    if (eat(':')) {
      auto m = number(2);
      if (!m) return std::nullopt;
      v += *m * 60;
      if (eat(':')) {
        auto sec = number(2);
        if (!sec) return std::nullopt;
        v += *sec;
      }
    }
    // The sign covers the whole sum, not just the hours: "-3:30" gives -(10800 + 1800) = -12600.
    return sign * v;
  }
  std::optional<RuleDate> date() {
    RuleDate d;
    if (eat('J')) {
      auto n = number(3);
      if (!n || *n < 1 || *n > 365) return std::nullopt;
      d.form = RuleDate::Form::Julian1;
      d.day = *n;
    } else if (eat('M')) {
      auto m = number(2);
      if (!m || !eat('.')) return std::nullopt;
      auto w = number(1);
      if (!w || !eat('.')) return std::nullopt;
      auto wd = number(1);
      // No lower bound is needed for the weekday, because number() reads digits only and cannot
      // return a negative.
      if (!wd || *m < 1 || *m > 12 || *w < 1 || *w > 5 || *wd > 6) return std::nullopt;
      d.form = RuleDate::Form::MonthWeekDay;
      d.month = *m;
      d.week = *w;
      d.day = *wd;
    } else {
      auto n = number(3);
      // This form counts from zero and includes 29 February, so day 365 exists only in leap years.
      if (!n || *n > 365) return std::nullopt;
      d.form = RuleDate::Form::Julian0;
      d.day = *n;
    }
    if (eat('/')) {
      auto t = hms();
      if (!t) return std::nullopt;
      d.time = *t;
    }
    return d;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// Local seconds since 1970 of a rule date in a year (local midnight + time).
std::int64_t ruleLocalSeconds(const RuleDate& d, std::int64_t year) {
  std::int64_t jan1 = daysFromCivil(year, 1, 1);
  std::int64_t day = 0;
  switch (d.form) {
    case RuleDate::Form::Julian1: {
      day = jan1 + d.day - 1;
      // J60 is 1 March in every year. In a leap year jan1 + 59 is 29 February, hence the extra day
      // from 60 on.
      if (isLeapYear(year) && d.day >= 60) ++day;  // Jn never counts 29 February
      break;
    }
    case RuleDate::Form::Julian0:
      day = jan1 + d.day;
      break;
    case RuleDate::Form::MonthWeekDay: {
      std::int64_t first = daysFromCivil(year, d.month, 1);
      int wdFirst = weekdayFromDays(first);
      // Adding 7 keeps the remainder from going negative. For M10.5.0 in 2024, 1 October is a
      // Tuesday (2), so (0 - 2 + 7) % 7 = 5 gives Sunday the 6th. Week 5 adds 28 and reaches 34,
      // past the month's 31 days, and the loop steps back to the 27th.
      std::int64_t firstMatch = first + (d.day - wdFirst + 7) % 7;
      std::int64_t dim = daysInMonth(year, d.month);
      std::int64_t target = firstMatch + 7 * (d.week - 1);
      while (target >= first + dim) target -= 7;  // week 5 = the last one
      day = target;
      break;
    }
  }
  return day * kDay + d.time;
}

}  // namespace

// Without a daylight offset the zone keeps standard time all year, and start and end are never
// read.
struct TimeZone::Rule {
  Offset standard;
  std::optional<Offset> daylight;
  RuleDate start, end;

  static std::optional<Rule> parse(std::string_view text) {
    RuleParser p(text);
    Rule r;
    if (!p.name()) return std::nullopt;
    auto off = p.hms();
    if (!off) return std::nullopt;
    // POSIX counts offsets west of Greenwich as positive, the reverse of Offset::seconds: "CET-1"
    // becomes +3600.
    r.standard = {static_cast<std::int32_t>(-*off), false};
    if (p.done()) return r;
    if (!p.name()) return std::nullopt;
    // An omitted daylight offset means one hour ahead of standard: "EST5EDT" gives -18000 + 3600 =
    // -14400.
    std::int64_t dstOff = -*off + 3600;
    if (!p.peek(',') && !p.done()) {
      auto d = p.hms();
      if (!d) return std::nullopt;
      dstOff = -*d;
    }
    r.daylight = Offset{static_cast<std::int32_t>(dstOff), true};
    if (p.done()) {
      // No dates given: the US rules are the documented default.
      r.start = {RuleDate::Form::MonthWeekDay, 0, 2, 3, 7200};
      // The fields are form, day, week, month, time: the first Sunday of November at 02:00, as the
      // line before is the second Sunday of March.
      r.end = {RuleDate::Form::MonthWeekDay, 0, 1, 11, 7200};
      return r;
    }
    if (!p.eat(',')) return std::nullopt;
    auto s = p.date();
    if (!s || !p.eat(',')) return std::nullopt;
    auto e = p.date();
    // Leftover text fails the whole rule instead of being ignored.
    if (!e || !p.done()) return std::nullopt;
    r.start = *s;
    r.end = *e;
    return r;
  }

  Offset at(std::int64_t utc) const {
    if (!daylight) return standard;
    std::int64_t y = civilFromDays(floorDiv(utc + standard.seconds, kDay)).year;
    // A southern summer runs from the start in one year to the end in the
    // next, so the year before counts too.
    for (std::int64_t year : {y - 1, y}) {
      // Each change is written in the clock time in force just before it, so the start is
      // converted with the standard offset and the end with the daylight one. For CET, 02:00 -
      // 3600 and 03:00 - 7200 both come to 01:00 UTC.
      std::int64_t startUtc = ruleLocalSeconds(start, year) - standard.seconds;
      std::int64_t endUtc = ruleLocalSeconds(end, year) - daylight->seconds;
      if (startUtc < endUtc) {
        if (utc >= startUtc && utc < endUtc) return *daylight;
      } else {
        std::int64_t endNext = ruleLocalSeconds(end, year + 1) - daylight->seconds;
        if (utc >= startUtc && utc < endNext) return *daylight;
      }
    }
    return standard;
  }
};

// The static is initialised once, even with concurrent first calls. The zone has neither
// transitions nor a rule, so atUtc returns the default beforeFirst_, an offset of zero.
std::shared_ptr<const TimeZone> TimeZone::utc() {
  static const std::shared_ptr<const TimeZone> zone = [] {
    // The constructor is private, so std::make_shared could not call it.
    auto z = std::shared_ptr<TimeZone>(new TimeZone());
    z->name_ = "UTC";
    return std::shared_ptr<const TimeZone>(z);
  }();
  return zone;
}

namespace {

// The cast to uint8_t stops bytes from 0x80 up from sign-extending into the higher bits. The
// caller must have checked that four bytes exist at this position.
std::uint32_t be32(const std::string& b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
std::int64_t be64(const std::string& b, std::size_t at) {
  return static_cast<std::int64_t>((std::uint64_t(be32(b, at)) << 32) | be32(b, at + 4));
}

bool readWhole(const std::string& path, std::string& out) {
  auto r = readTextFile(path);
  if (!r) return false;
  out = std::move(r).value();
  return true;
}

// Decides whether a name may be appended to a zone directory. Rules with a comma or angle brackets
// fail here and go straight to Rule::parse, while one like "EST5EDT" passes and is first looked up
// as a file.
bool safeZoneName(std::string_view n) {
  if (n.empty() || n.front() == '/' || n.size() > 255) return false;
  if (n.find("..") != std::string_view::npos) return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+';
  });
}

}  // namespace

Result<std::shared_ptr<const TimeZone>> TimeZone::fromTzif(std::string name, const std::string& b) {
  auto bad = [&](const char* why) {
    return Result<std::shared_ptr<const TimeZone>>::failure(fmt::format("time zone {}: {}", name, why));
  };
  // The header is 44 bytes: 20 for magic, version and reserved space, then six 4-byte counts.
  if (b.size() < 44 || b.compare(0, 4, "TZif") != 0) return bad("not a zone file");
  auto counts = [&](std::size_t at, std::uint32_t c[6]) {
    for (int i = 0; i < 6; ++i) c[i] = be32(b, at + 20 + 4 * i);
  };
  std::uint32_t c[6];  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
  counts(0, c);
  bool v2 = b[4] >= '2';
  std::size_t pos = 44;
  std::size_t timeSize = 4;
  if (v2) {
    // Skip the 32-bit block; the 64-bit one follows with its own header.
    pos += c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
    if (b.size() < pos + 44 || b.compare(pos, 4, "TZif") != 0) return bad("broken second header");
    counts(pos, c);
    pos += 44;
    timeSize = 8;
  }
  std::size_t need = c[3] * timeSize + c[3] + c[4] * 6 + c[5] + c[2] * (timeSize + 4) + c[1] + c[0];
  // At least one type is required, because types_[0] is read below as the offset before the first
  // transition.
  if (c[4] == 0 || b.size() < pos + need) return bad("truncated");

  auto z = std::shared_ptr<TimeZone>(new TimeZone());
  z->name_ = std::move(name);
  for (std::uint32_t i = 0; i < c[3]; ++i)
    z->transitions_.push_back(timeSize == 8 ? be64(b, pos + i * 8)
                                            : static_cast<std::int32_t>(be32(b, pos + i * 4)));
  pos += c[3] * timeSize;
  for (std::uint32_t i = 0; i < c[3]; ++i) {
    std::uint8_t t = static_cast<std::uint8_t>(b[pos + i]);
    // This check lets atUtc index types_ without testing again.
    if (t >= c[4]) return bad("bad type index");
    z->typeOf_.push_back(t);
  }
  pos += c[3];
  for (std::uint32_t i = 0; i < c[4]; ++i) {
    std::size_t at = pos + i * 6;
    // A type takes six bytes: the offset, the daylight flag and an abbreviation index, which is
    // not read.
    z->types_.push_back({static_cast<std::int32_t>(be32(b, at)), b[at + 4] != 0});
  }
  pos += c[4] * 6 + c[5] + c[2] * (timeSize + 4) + c[1] + c[0];
  z->beforeFirst_ = z->types_[0];

  if (v2 && pos < b.size() && b[pos] == '\n') {
    std::size_t endLine = b.find('\n', pos + 1);
    if (endLine != std::string::npos && endLine > pos + 1) {
      auto rule = Rule::parse(std::string_view(b).substr(pos + 1, endLine - pos - 1));
      // A footer that does not parse is no error: the zone then keeps the offset of its last
      // transition for all later instants.
      if (rule) z->rule_ = std::make_shared<const Rule>(*rule);
    }
  }
  return std::shared_ptr<const TimeZone>(z);
}

Result<std::shared_ptr<const TimeZone>> TimeZone::load(std::string_view name) {
  if (name == "UTC" || name == "Etc/UTC" || name == "UTC0") return utc();
  std::string bytes;
  if (safeZoneName(name)) {
    for (const char* dir : {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/"}) {
      // The first readable file decides. If its content is malformed, that failure is returned and
      // neither the other directory nor the rule parser is tried.
      if (readWhole(std::string(dir) + std::string(name), bytes)) return fromTzif(std::string(name), bytes);
    }
  }
  if (auto rule = Rule::parse(name)) {
    auto z = std::shared_ptr<TimeZone>(new TimeZone());
    z->name_ = std::string(name);
    z->rule_ = std::make_shared<const Rule>(*rule);
    return std::shared_ptr<const TimeZone>(z);
  }
  return Result<std::shared_ptr<const TimeZone>>::failure(fmt::format("unknown time zone \"{}\"", name));
}

std::shared_ptr<const TimeZone> TimeZone::system() {
  // An empty TZ counts as unset.
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view n = tz;
    if (n.front() == ':') n.remove_prefix(1);
    auto z = load(n);
    if (z) return *z;
    logWarning("{}; using the system default", z.error());
  }
  std::string bytes;
  if (readWhole("/etc/localtime", bytes)) {
    auto z = fromTzif("localtime", bytes);
    if (z) return *z;
  }
  return utc();
}

TimeZone::Offset TimeZone::ruleAt(std::int64_t unixSeconds) const {
  return rule_ ? rule_->at(unixSeconds) : Offset{};
}

TimeZone::Offset TimeZone::atUtc(std::int64_t unixSeconds) const {
  if (transitions_.empty()) return rule_ ? ruleAt(unixSeconds) : beforeFirst_;
  if (unixSeconds < transitions_.front()) return beforeFirst_;
  if (unixSeconds >= transitions_.back() && rule_) return ruleAt(unixSeconds);
  // upper_bound finds the first transition after the instant, so the one before it is in force,
  // and a transition's own second already has the new offset. With {100, 200}, 150 gives index 0
  // and 200 gives index 1. The front() check above keeps the subtraction from going below zero.
  auto it = std::upper_bound(transitions_.begin(), transitions_.end(), unixSeconds);
  std::size_t i = static_cast<std::size_t>(it - transitions_.begin()) - 1;
  return types_[typeOf_[i]];
}

TimeZone::LocalMapping TimeZone::mapLocal(std::int64_t local) const {
  // Every offset in force within a day either side is a candidate; those
  // that map back onto the same wall time are the answers.
  const std::int64_t probes[] = {local - kDay, local - kDay / 2, local, local + kDay / 2, local + kDay};
  Offset seen[5];
  bool uniform = true;
  for (int i = 0; i < 5; ++i) {
    seen[i] = atUtc(probes[i]);
    uniform = uniform && seen[i] == seen[0];
  }
  LocalMapping m;
  // No change nearby: the common case ends here with a single answer.
  if (uniform) {
    m.count = 1;
    m.first = seen[0];
    return m;
  }
  std::int64_t found[5];
  int n = 0;
  for (const Offset& cand : seen) {
    std::int64_t utcInstant = local - cand.seconds;
    // When Berlin goes back at 01:00 UTC, local 02:30 gives 00:30 UTC with 7200 and 01:30 UTC with
    // 3600; both hold, so there are two answers. When it goes forward, neither candidate maps back
    // and count stays 0.
    if (atUtc(utcInstant).seconds != cand.seconds) continue;
    // Several probes usually see the same offset, so equal instants are kept once.
    if (std::find(found, found + n, utcInstant) == found + n) found[n++] = utcInstant;
  }
  // Sorting makes `first` the earlier instant, as LocalMapping promises.
  for (int i = 1; i < n; ++i)  // at most five: insertion order
    for (int j = i; j > 0 && found[j - 1] > found[j]; --j) std::swap(found[j - 1], found[j]);
  for (int i = 0; i < n && m.count < 2; ++i) {
    Offset o = atUtc(found[i]);
    if (m.count == 0) m.first = o;
    else m.second = o;
    ++m.count;
  }
  if (m.count == 0) {
    // A skipped wall time: report the offsets before and after the gap.
    m.first = seen[0];
    m.second = seen[4];
  }
  return m;
}

}  // namespace engine
