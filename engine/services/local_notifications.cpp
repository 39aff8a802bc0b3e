/*
 * Keeps a list of timed notifications, saves it as JSON and shows entries when their time comes.
 * Construction loads the file and settles whatever fell due meanwhile; start() then runs a
 * coroutine that calls showDue() at each frame. Both passes use rearm() to decide whether a due
 * entry moves to a later time or is erased. Public calls that change the list or the id counter
 * save at once, so scheduled_ and nextId_ match the file unless a write fails.
 */
#include "engine/services/local_notifications.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace engine {

namespace {

// An unset color is written as null, which colorFrom() reads back as unset.
Json colorJson(const std::optional<NotificationColor>& c) {
  if (!c) return nullptr;
  return Json::array({c->r, c->g, c->b, c->a});
}

// A whole number in [lo, hi], else nothing. The library's own conversion
// wraps a wide integer round and is undefined for a float beyond the type.
std::optional<int> wholeIn(const Json& j, int lo, int hi) {
  double v = 0;
  // Unsigned comes first because is_number_integer() is true for it too: read as signed,
  // 18446744073709551615 would become -1 and pass. The cast of hi relies on hi not being negative.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return std::nullopt;
    v = static_cast<double>(j.get<std::uint64_t>());
  } else if (j.is_number_integer()) {
    v = static_cast<double>(j.get<std::int64_t>());
  } else if (j.is_number_float()) {
    v = j.get<double>();
  } else {
    return std::nullopt;
  }
  // Written as a negated test so that NaN fails it too. 3.0 gives 3, 3.5 gives nothing.
  if (!(v >= lo && v <= hi) || std::trunc(v) != v) return std::nullopt;
  return static_cast<int>(v);
}

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

int intOf(const Json& j, const char* key) {
  auto v = wholeIn(j, kIntMin, kIntMax);
  if (!v) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number within the int range", key));
  return *v;
}
int intOr(const Json& obj, const char* key, int fallback) {
  auto it = obj.find(key);
  return it == obj.end() ? fallback : intOf(*it, key);
}

// Ids wrap round to 1 rather than overflow.
int idAfter(int id) { return id == kIntMax ? 1 : id + 1; }

// All or nothing: a list of another length, or one part outside 0 to 255 as in [255, 0, 0, 256],
// leaves the color unset instead of failing the entry.
std::optional<NotificationColor> colorFrom(const Json& j) {
  if (!j.is_array() || j.size() != 4) return std::nullopt;
  NotificationColor c;
  std::uint8_t* parts[] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i < 4; ++i) {
    auto v = wholeIn(j[i], 0, 255);
    if (!v) return std::nullopt;
    *parts[i] = static_cast<std::uint8_t>(*v);
  }
  return c;
}

// The keys here and in fromJson() must stay in step: an optional key renamed on one side alone is
// silently read back as its default.
Json toJson(const ScheduledNotification& s) {
  const NotificationParams& p = s.params;
  return Json{{"id", p.id},
              {"fireAt", s.fireAtUnixSeconds},
              {"delay", p.delaySeconds},
              {"title", p.title},
              {"message", p.message},
              {"ticker", p.ticker},
              {"sound", p.sound},
              {"vibrate", p.vibrate},
              {"vibrationPattern", p.vibrationPatternMs},
              {"light", p.light},
              {"lightOnMs", p.lightOnMs},
              {"lightOffMs", p.lightOffMs},
              {"lightColor", colorJson(p.lightColor)},
              {"smallIcon", p.smallIcon},
              {"smallIconColor", colorJson(p.smallIconColor)},
              {"largeIcon", p.largeIcon},
              {"executeMode", static_cast<int>(p.executeMode)},
              {"callbackData", p.callbackData},
              {"repeat", p.repeat},
              {"repeatInterval", p.repeatIntervalSeconds}};
}

// Throws nlohmann's type errors on a wrong field type; the caller logs them.
ScheduledNotification fromJson(const Json& j) {
  ScheduledNotification s;
  NotificationParams& p = s.params;
  // id and fireAt are required: at() throws when one is missing, and load() then rejects the whole
  // file.
  p.id = intOf(j.at("id"), "id");
  s.fireAtUnixSeconds = j.at("fireAt").get<double>();
  p.delaySeconds = j.value("delay", 0.0);
  p.title = j.value("title", "");
  p.message = j.value("message", "");
  p.ticker = j.value("ticker", "");
  p.sound = j.value("sound", true);
  p.vibrate = j.value("vibrate", false);
  if (auto it = j.find("vibrationPattern"); it != j.end()) {
    if (!it->is_array()) throw std::invalid_argument("\"vibrationPattern\" is not a list");
    for (const Json& ms : *it) p.vibrationPatternMs.push_back(intOf(ms, "vibrationPattern"));
  }
  p.light = j.value("light", false);
  p.lightOnMs = intOr(j, "lightOnMs", 0);
  p.lightOffMs = intOr(j, "lightOffMs", 0);
  // Tested first because operator[] on a const object must not be given a missing key.
  if (j.contains("lightColor")) p.lightColor = colorFrom(j["lightColor"]);
  p.smallIcon = j.value("smallIcon", "");
  if (j.contains("smallIconColor")) p.smallIconColor = colorFrom(j["smallIconColor"]);
  p.largeIcon = j.value("largeIcon", "");
  int mode = intOr(j, "executeMode", 0);
  p.executeMode =
      mode >= 0 && mode <= 2 ? static_cast<NotificationExecuteMode>(mode) : NotificationExecuteMode::Inexact;
  p.callbackData = j.value("callbackData", "");
  p.repeat = j.value("repeat", false);
  p.repeatIntervalSeconds = j.value("repeatInterval", 0.0);
  if (!std::isfinite(s.fireAtUnixSeconds)) throw std::invalid_argument("fireAt is not a finite number");
  return s;
}

struct NotificationWatcher {
  // Holds only a weak reference while suspended: self is released at the end of each pass, so the
  // watcher does not keep the service alive and ends at the first frame after it is gone.
  static Routine run(std::weak_ptr<DesktopLocalNotifications> weak) {
    while (true) {
      co_await NextFrame{};
      auto self = weak.lock();
      if (!self) co_return;
      self->showDue();
    }
  }
};

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(Context& ctx, std::shared_ptr<DesktopNotifier> notifier)
    : ctx_(ctx), notifier_(std::move(notifier)), file_(dataFolders().writable / kFileName) {
  load();
  // What fell due while the game was not running: the latest one with
  // callback data is taken as the notification the player opened.
  double now = nowUnix();
  bool changed = false;
  std::optional<ScheduledNotification> opener;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->fireAtUnixSeconds > now) {
      ++it;
      continue;
    }
    changed = true;
    // On equal times the entry later in the list wins. The copy is taken before rearm(), which may
    // change the time, and before the entry can be erased.
    if (!it->params.callbackData.empty() && (!opener || it->fireAtUnixSeconds >= opener->fireAtUnixSeconds))
      opener = *it;
    if (rearm(*it, now))
      ++it;
    else
      it = scheduled_.erase(it);
  }
  if (opener) {
    launch_ = NotificationCallback{opener->params.id, opener->params.callbackData};
    logInfo("local notifications: the app was opened by notification {} ({})", launch_->id, launch_->callbackData);
  }
  if (changed) save();
}

// Needs a shared_ptr owner: without one weak_from_this() is empty and the watcher ends at its
// first frame.
void DesktopLocalNotifications::start() { ctx_.scheduler().start(nullptr, NotificationWatcher::run(weak_from_this())); }

double DesktopLocalNotifications::nowUnix() const {
  return static_cast<double>(clock().utcTicks() - DateTime::kUnixEpochTicks) /
         static_cast<double>(DateTime::kTicksPerSecond);
}

bool DesktopLocalNotifications::rearm(ScheduledNotification& s, double now) {
  double interval = s.params.repeatIntervalSeconds;
  // An interval below one second, NaN or infinite counts as not repeating. The negated test
  // catches NaN, which interval < 1 would let through.
  if (!s.params.repeat || !(interval >= 1) || !std::isfinite(interval)) return false;
  // Skips the missed times and keeps the original rhythm: due at 100, every 60, now 250 gives
  // floor(150 / 60) + 1 = 3 and a next time of 280.
  double missed = std::floor((now - s.fireAtUnixSeconds) / interval) + 1;
  double next = s.fireAtUnixSeconds + std::max(1.0, missed) * interval;
  // A time far in the past steps too coarsely to land after now: one
  // interval from now then, so that it is not due again at every frame.
  if (!(next > now)) next = now + interval;
  // Beyond a double it could not be saved: it ends here.
  if (!std::isfinite(next)) return false;
  s.fireAtUnixSeconds = next;
  return true;
}

void DesktopLocalNotifications::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto doc = loadJsonFile(file_);
  std::string problem;
  // Entries gather here and reach scheduled_ only after all of them parse, so a failure halfway
  // leaves no partial schedule.
  std::vector<ScheduledNotification> read;
  int nextId = 1;
  if (!doc) {
    problem = doc.error();
  } else {
    try {
      const Json& root = *doc;
      nextId = intOf(root.at("nextId"), "nextId");
      for (const Json& n : root.at("notifications")) {
        read.push_back(fromJson(n));
        // Raises the counter past the ids in use: a stored nextId of 3 with an entry of id 7 gives
        // 8.
        nextId = std::max(nextId, idAfter(read.back().params.id));
      }
    } catch (const std::exception& e) {
      problem = fmt::format("{}: {}", file_.string(), e.what());
    }
  }
  if (!problem.empty()) {
    // Kept aside for a look; the schedule starts empty.
    std::filesystem::path aside = file_;
    aside += ".broken";
    std::filesystem::rename(file_, aside, ec);
    logError("local notifications: the schedule cannot be read ({}); starting empty, the file is kept as {}", problem,
             aside.string());
    return;
  }
  scheduled_ = std::move(read);
  // At least 1, because schedule() takes an id of 0 or below as a request for a new one.
  nextId_ = std::max(1, nextId);
}

void DesktopLocalNotifications::save() {
  Json list = Json::array();
  for (auto& s : scheduled_) list.push_back(toJson(s));
  Json root{{"nextId", nextId_}, {"notifications", std::move(list)}};
  // The replace handler writes invalid UTF-8 as the replacement character; the default one would
  // throw out of the public call that saves.
  Status st = writeFileAtomic(file_, root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  if (!st) logError("local notifications: cannot save the schedule: {}", st.error);
}

int DesktopLocalNotifications::takeId() {
  // Past the top ids start again at 1, skipping those still scheduled.
  auto used = [&](int id) {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const ScheduledNotification& o) { return o.params.id == id; });
  };
  // With nextId_ at 5 and ids 5 and 6 scheduled, this returns 7 and leaves nextId_ at 8.
  int id = nextId_;
  while (used(id)) id = idAfter(id);
  nextId_ = idAfter(id);
  return id;
}

void DesktopLocalNotifications::cancelAll() {
  scheduled_.clear();
  save();
}

int DesktopLocalNotifications::newId() {
  int id = takeId();
  // Saved although nothing was scheduled: otherwise a restart could hand out the same id again.
  save();
  return id;
}

int DesktopLocalNotifications::schedule(const NotificationParams& params) {
  // A time that is not finite would be written to JSON as null, and load() would then reject the
  // whole file. The 0 returned is never the id of a scheduled entry.
  if (!std::isfinite(params.delaySeconds)) {
    logError("local notifications: \"{}\" has no finite delay; not scheduled", params.title);
    return 0;
  }
  ScheduledNotification s;
  s.params = params;
  if (s.params.id <= 0) s.params.id = takeId();
  // A caller's own id moves the counter on too, so that id is not handed out again as soon as its
  // entry is gone.
  nextId_ = std::max(nextId_, idAfter(s.params.id));
  s.fireAtUnixSeconds = nowUnix() + params.delaySeconds;
  // An id names one notification: scheduling it again replaces it.
  std::erase_if(scheduled_, [&](const ScheduledNotification& o) { return o.params.id == s.params.id; });
  scheduled_.push_back(s);
  save();
  logInfo("local notifications: {} \"{}\" in {:.0f} s{}", s.params.id, s.params.title, params.delaySeconds,
          s.params.repeat ? fmt::format(", then every {:.0f} s", s.params.repeatIntervalSeconds) : "");
  return s.params.id;
}

int LocalNotifications::scheduleSimple(double delaySeconds, const std::string& title, const std::string& message,
                                       NotificationColor smallIconColor, const std::string& smallIcon, bool silent) {
  NotificationParams p;
  p.delaySeconds = delaySeconds;
  p.title = title;
  p.message = message;
  p.smallIconColor = smallIconColor;
  p.smallIcon = smallIcon;
  p.sound = !silent;
  return schedule(p);
}

std::optional<NotificationCallback> DesktopLocalNotifications::launchCallback() { return std::exchange(launch_, {}); }

void DesktopLocalNotifications::showDue() {
  double now = nowUnix();
  bool changed = false;
  // Copies are collected here and shown after the loop, because entries move or vanish during it.
  // The schedule is saved before the notifier runs.
  std::vector<NotificationParams> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->fireAtUnixSeconds > now) {
      ++it;
      continue;
    }
    changed = true;
    // A repeating entry that missed several times is shown once, since rearm() jumps past all of
    // them.
    due.push_back(it->params);
    if (rearm(*it, now))
      ++it;
    else
      it = scheduled_.erase(it);
  }
  if (!changed) return;
  save();
  for (auto& n : due)
    if (!notifier_ || !notifier_->show(n)) logInfo("notification: {}: {}", n.title, n.message);
}

}  // namespace engine
