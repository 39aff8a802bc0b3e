/*
 * Turns JSON scripts into input that is played frame by frame. parse() checks the entries strictly
 * and fails on the first bad one, so start() can rely on the target counts and ranges that entry()
 * established. TimelinePlayer::beforeFrame() starts the due entries: start() resolves their
 * targets to pixels and queues small operations with absolute frame numbers in ops_. The
 * operations due are then run against the driver, which passes the result on at its next poll, so
 * beforeFrame() has to come before the frame is stepped.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/context/context.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

using json = nlohmann::json;
using Kind = TimelineEntry::Kind;

struct ActionName {
  const char* key;
  Kind kind;
};
// An entry has exactly one of these keys, and its value is the action's argument. A new action
// also needs a case in entry() and in start(), and its name in the message for a missing action.
constexpr ActionName kActions[] = {
    {"tap", Kind::Tap},       {"press", Kind::Press},         {"move", Kind::Move},
    {"release", Kind::Release}, {"drag", Kind::Drag},         {"twoFingers", Kind::TwoFingers},
    {"pinch", Kind::Pinch},   {"back", Kind::Back},           {"orientation", Kind::Orientation},
    {"acceleration", Kind::Acceleration}, {"shake", Kind::Shake}, {"pause", Kind::Pause},
    {"resume", Kind::Resume}, {"hold", Kind::Hold},
};
// Keys accepted beside any action, whether or not it reads them: "strength" on a tap passes and
// has no effect.
constexpr const char* kOptions[] = {"frame", "time", "finger", "seconds", "from", "to", "strength", "languages"};
// A gesture is played as one step per frame, all queued when it starts: an
// hour is far beyond any replay, and keeps a typo from queueing billions.
constexpr float kMaxGestureSeconds = 3600;

// Carries a message from the nested helpers up to parse(), which turns it into a failed Result.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The JSON type decides between name and point. A name is not looked up here, so a misspelt object
// shows up only when its entry starts.
TimelineEntry::Target target(const json& v, const std::string& where) {
  TimelineEntry::Target t;
  if (v.is_string()) {
    t.name = v.get<std::string>();
    if (t.name.empty()) throw Bad(where + ": an empty object name");
    return t;
  }
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    t.isPoint = true;
    t.point = {v[0].get<float>(), v[1].get<float>()};
    if (!isFinite(t.point)) throw Bad(where + ": a point that is not finite");
    return t;
  }
  throw Bad(where + ": a target is an object name or a point [x, y]");
}

// A missing key gives the fallback. A given value must be finite and at least 0, or above 0 when
// positive is set, so "seconds": 0 passes while "from": 0 is rejected.
float number(const json& e, const char* key, float fallback, const std::string& where, bool positive = false) {
  if (!e.contains(key)) return fallback;
  if (!e[key].is_number()) throw Bad(where + ": \"" + key + "\" must be a number");
  float v = e[key].get<float>();
  if (!std::isfinite(v) || (positive ? v <= 0 : v < 0)) throw Bad(where + ": \"" + key + "\" is out of range");
  return v;
}

TimelineEntry entry(const json& e, int index) {
  std::string where = "entry " + std::to_string(index);
  if (!e.is_object()) throw Bad(where + ": not an object");
  TimelineEntry out;
  out.index = index;
  bool hasFrame = e.contains("frame"), hasTime = e.contains("time");
  // Equal flags mean both keys or neither, so one comparison rejects both cases.
  if (hasFrame == hasTime) throw Bad(where + ": needs exactly one of \"frame\" and \"time\"");
  if (hasFrame) {
    if (!e["frame"].is_number_integer() || e["frame"].get<long long>() < 0)
      throw Bad(where + ": \"frame\" must be a whole number from 0");
    out.at = static_cast<double>(e["frame"].get<long long>());
  } else {
    out.byTime = true;
    out.at = number(e, "time", 0, where);
  }
  const ActionName* action = nullptr;
  // Every key is checked, so a misspelt option is an error instead of quietly leaving the default
  // in place.
  for (auto it = e.begin(); it != e.end(); ++it) {
    const ActionName* a = std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionName& n) { return it.key() == n.key; });
    if (a != std::end(kActions)) {
      if (action) throw Bad(where + ": two actions, \"" + action->key + "\" and \"" + a->key + "\"");
      action = a;
    } else if (std::find_if(std::begin(kOptions), std::end(kOptions), [&](const char* o) { return it.key() == o; }) == std::end(kOptions)) {
      throw Bad(where + ": unknown key \"" + it.key() + "\"");
    }
  }
  if (e.contains("languages")) {
    const json& l = e["languages"];
    if (!l.is_array() || l.empty()) throw Bad(where + ": \"languages\" is a list of language codes");
    for (const json& c : l) {
      // Anything but a string becomes an empty code and fails the length test: "en" passes, while
      // "EN", "e" and 5 are rejected.
      std::string code = c.is_string() ? c.get<std::string>() : std::string();
      bool ok = code.size() >= 2 && code.size() <= 3 &&
                std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
      if (!ok) throw Bad(where + ": \"languages\" holds lower-case codes such as \"en\" or \"tr\", not " + c.dump());
      out.languages.push_back(code);
    }
  }
  if (!action) throw Bad(where + ": no action (tap, press, move, release, drag, twoFingers, hold, pinch, back, orientation, acceleration, shake, pause, resume)");
  out.kind = action->kind;
  const json& v = e[action->key];
  std::string what = where + " (" + action->key + ")";
  if (e.contains("finger")) {
    if (!e["finger"].is_number_integer() || e["finger"].get<int>() < 0) throw Bad(what + ": \"finger\" must be a whole number from 0");
    out.finger = e["finger"].get<int>();
  }
  // Read for every action, even those without a duration; Shake replaces it below with its own
  // value.
  out.seconds = number(e, "seconds", out.seconds, what);
  if (out.seconds > kMaxGestureSeconds) throw Bad(what + ": \"seconds\" is more than an hour");
  switch (out.kind) {
    case Kind::Tap:
    case Kind::Press:
    case Kind::Move:
    case Kind::Hold:
      out.targets.push_back(target(v, what));
      break;
    case Kind::Pinch:
      out.targets.push_back(target(v, what));
      out.from = number(e, "from", 200, what, true);
      out.to = number(e, "to", 400, what, true);
      break;
    case Kind::Release:
      // The finger is the action's own value here and replaces one given as "finger".
      if (!v.is_number_integer() || v.get<int>() < 0) throw Bad(what + ": the finger to release, a whole number from 0");
      out.finger = v.get<int>();
      break;
    case Kind::Drag:
    case Kind::TwoFingers:
      // A drag may have a single target: start() then presses there and keeps still until the
      // release.
      if (!v.is_array() || v.empty()) throw Bad(what + ": a list of targets");
      for (const json& t : v) out.targets.push_back(target(t, what));
      if (out.kind == Kind::TwoFingers && out.targets.size() != 2) throw Bad(what + ": exactly two targets");
      break;
    case Kind::Orientation:
      // The range matches DeviceOrientation, to which start() casts the value without another
      // check.
      if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 6) throw Bad(what + ": a value from 0 to 6");
      out.value = v.get<int>();
      break;
    case Kind::Acceleration:
      if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw Bad(what + ": three numbers [x, y, z] in g");
      out.vector = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
      if (!isFinite(out.vector)) throw Bad(what + ": not finite");
      break;
    case Kind::Shake:
      if (!v.is_number() || !std::isfinite(v.get<float>()) || v.get<float>() <= 0) throw Bad(what + ": seconds of shaking");
      out.seconds = v.get<float>();
      // The limit is tested again because the duration now comes from the action's value, not from
      // "seconds".
      if (out.seconds > kMaxGestureSeconds) throw Bad(what + ": more than an hour of shaking");
      out.strength = number(e, "strength", 4, what, true);
      break;
    case Kind::Back:
    case Kind::Pause:
    case Kind::Resume:
      // This compares JSON values, so 1 and "true" are rejected along with false.
      if (v != true) throw Bad(what + ": must be true");
      break;
  }
  return out;
}

}  // namespace

// Accepts a bare list or an object around one; in both cases list ends up pointing at the entries
// inside doc. Malformed text does not throw but arrives as a discarded value, and a Bad thrown by
// entry() is caught, so both come back as a failure that starts with what.
Result<InputTimeline> InputTimeline::parse(std::string_view text, std::string_view what) {
  json doc = json::parse(text, nullptr, false, true);  // comments allowed, to annotate timelines
  if (doc.is_discarded()) return Result<InputTimeline>::failure(std::string(what) + ": not valid JSON");
  const json* list = &doc;
  InputTimeline t;
  auto fail = [&](const std::string& m) { return Result<InputTimeline>::failure(std::string(what) + ": " + m); };
  if (doc.is_object()) {
    if (!doc.contains("events")) return fail("expected a list or {\"events\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "events" && it.key() != "passAfter" && it.key() != "tolerance" && it.key() != "random")
        return fail("unknown key \"" + it.key() + "\" (events, passAfter, tolerance, random)");
    if (doc.contains("random")) {
      if (!doc["random"].is_boolean()) return fail("\"random\" must be true or false");
      t.random = doc["random"].get<bool>();
    }
    // Both stay empty when absent, so a given 0 can be told from no value.
    for (const char* k : {"passAfter", "tolerance"}) {
      if (!doc.contains(k)) continue;
      const json& v = doc[k];
      if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
        return fail(std::string("\"") + k + "\" must be seconds from 0");
      (std::string_view(k) == "passAfter" ? t.passAfter : t.tolerance) = v.get<double>();
    }
    list = &doc["events"];
  }
  if (!list->is_array()) return fail("expected a list of entries");
  try {
    int i = 0;
    for (const json& e : *list) t.entries.push_back(entry(e, i++));
  } catch (const Bad& b) {
    return Result<InputTimeline>::failure(std::string(what) + ": " + b.what());
  }
  return t;
}

bool InputTimeline::hasLanguageEntries() const {
  return std::any_of(entries.begin(), entries.end(), [](const TimelineEntry& e) { return !e.languages.empty(); });
}

// Copying the whole timeline first carries over passAfter, tolerance and random. With one entry
// for "en", one for "tr" and one without languages, the code "tr" keeps the last two in their
// order.
InputTimeline InputTimeline::forLanguage(std::string_view code) const {
  InputTimeline out = *this;
  out.entries.clear();
  for (const TimelineEntry& e : entries)
    if (e.languages.empty() || std::find(e.languages.begin(), e.languages.end(), code) != e.languages.end())
      out.entries.push_back(e);
  return out;
}

// A read error is passed on as it is, while a parse error starts with the file's path.
Result<InputTimeline> InputTimeline::load(const std::filesystem::path& file) {
  auto text = readTextFile(file);
  if (!text) return Result<InputTimeline>::failure(text.error());
  return parse(*text, file.string());
}

// The player keeps pointers to the context and the driver, so both must outlive it. The timeline
// is its own and is used up as it plays.
TimelinePlayer::TimelinePlayer(Context& ctx, TestInputDriver& driver, InputTimeline timeline, PauseHandler pause)
    : ctx_(&ctx), driver_(&driver), timeline_(std::move(timeline)), pause_(std::move(pause)) {}

// At 1/60 s per frame, 0.25 s gives 15 frames. Even 0 s gives 1, which keeps the divisions by n in
// start() valid and puts a hold's release at least one frame after its press.
int TimelinePlayer::framesFor(float seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds / driver_->frameSeconds)));
}

Vec2 TimelinePlayer::point(const TimelineEntry::Target& t) const {
  if (t.isPoint) return t.point;
  return driver_->screenPoint(TestInputDriver::Target(t.name));
}

void TimelinePlayer::beforeFrame(std::uint64_t frame, double seconds) {
  // Chosen before anything plays, so that the last step is the language's own.
  if (!chosen_) {
    chosen_ = true;
    if (timeline_.hasLanguageEntries()) {
      if (!language_) throw std::runtime_error("the timeline has entries for some languages only, and no language was given");
      timeline_ = timeline_.forLanguage(language_());
    }
  }
  // Frame entries and time entries are each in order; start every due one.
  for (;;) {
    // The search begins anew after each hit, because an entry that is not yet due must not block
    // later ones: with entries at frame 100 and at time 0.5, the second starts first if half a
    // second passes before frame 100. Entries due together start in list order.
    const TimelineEntry* due = nullptr;
    std::size_t pick = 0;
    for (std::size_t i = next_; i < timeline_.entries.size(); ++i) {
      const TimelineEntry& e = timeline_.entries[i];
      // The small margin absorbs rounding in a summed clock: at 0.4999999999 an entry for 0.5 is
      // already due.
      bool isDue = e.byTime ? seconds + 1e-9 >= e.at : static_cast<double>(frame) >= e.at;
      if (isDue) {
        due = &e;
        pick = i;
        break;
      }
    }
    if (!due) break;
    // Copied because the erase below removes the element that due points to.
    TimelineEntry e = *due;
    timeline_.entries.erase(timeline_.entries.begin() + static_cast<std::ptrdiff_t>(pick));
    try {
      start(e, frame);
    } catch (const std::exception& ex) {
      throw std::runtime_error("input entry " + std::to_string(e.index) + ": " + ex.what());
    }
  }
  // Collected after the starts, so an entry's first step runs in the frame that starts it. Steps
  // run in the order they were queued, and if frame numbers were skipped, the overdue steps run
  // now too.
  std::vector<Op> now;
  std::erase_if(ops_, [&](Op& op) {
    if (op.frame > frame) return false;
    now.push_back(std::move(op));
    return true;
  });
  for (Op& op : now) {
    try {
      op.run();
    } catch (const std::exception& ex) {
      // The step carries its entry's index because the entry itself has already left the timeline.
      throw std::runtime_error("input entry " + std::to_string(op.entry) + ": " + ex.what());
    }
  }
}

// Reads positions and the resting acceleration now but leaves all changes to the queued steps,
// where step k runs at frame f + k. Objects that move during a gesture are therefore not followed.
void TimelinePlayer::start(const TimelineEntry& e, std::uint64_t f) {
  TestInputDriver& d = *driver_;
  int id = e.finger;
  auto at = [&](std::uint64_t k, std::function<void()> fn) { ops_.push_back({f + k, e.index, std::move(fn)}); };
  switch (e.kind) {
    case Kind::Tap: {
      Vec2 p = point(e.targets[0]);
      at(0, [&d, id, p] { d.touchDown(id, p); });
      // A tap started at frame 10 lifts at frame 11; once that frame has reported the end, the
      // same finger can go down again at frame 12.
      at(1, [&d, id] { d.touchUp(id); });
      break;
    }
    case Kind::Press: {
      Vec2 p = point(e.targets[0]);
      at(0, [&d, id, p] { d.touchDown(id, p); });
      break;
    }
    case Kind::Move: {
      Vec2 p = point(e.targets[0]);
      at(0, [&d, id, p] { d.touchMove(id, p); });
      break;
    }
    case Kind::Release:
      at(0, [&d, id] { d.touchUp(id); });
      break;
    case Kind::Drag: {
      std::vector<Vec2> pts;
      for (auto& t : e.targets) pts.push_back(point(t));
      // len[i] is the path length up to point i. For (0,0), (100,0), (100,300) it is 0, 100, 400;
      // with n = 4 the steps lie at 100, 200, 300 and 400, and the second falls a third of the way
      // along the second segment, at (100,100).
      std::vector<float> len{0};
      for (std::size_t i = 1; i < pts.size(); ++i) len.push_back(len.back() + Vec2::distance(pts[i - 1], pts[i]));
      at(0, [&d, id, p = pts.front()] { d.touchDown(id, p); });
      int n = framesFor(e.seconds);
      std::size_t seg = 1;
      for (int k = 1; k <= n; ++k) {
        float dist = len.back() * static_cast<float>(k) / static_cast<float>(n);
        while (seg + 1 < pts.size() && len[seg] < dist) ++seg;
        Vec2 p = pts.back();
        if (pts.size() > 1) {
          float l = len[seg] - len[seg - 1];
          // Two equal neighbouring points make a segment of length 0; taking its end avoids a
          // division by zero.
          p = Vec2::lerp(pts[seg - 1], pts[seg], l > 0 ? clamp01((dist - len[seg - 1]) / l) : 1);
        }
        at(static_cast<std::uint64_t>(k), [&d, id, p] { d.touchMove(id, p); });
      }
      // One frame after the last move, so the end point is reported with the finger still down
      // before the touch ends.
      at(static_cast<std::uint64_t>(n + 1), [&d, id] { d.touchUp(id); });
      break;
    }
    case Kind::Hold: {
      Vec2 p = point(e.targets[0]);
      at(0, [&d, id, p] { d.touchDown(id, p); });
      at(static_cast<std::uint64_t>(framesFor(e.seconds)), [&d, id] { d.touchUp(id); });
      break;
    }
    case Kind::TwoFingers: {
      Vec2 a = point(e.targets[0]), b = point(e.targets[1]);
      at(0, [&d, a, b] {
        d.touchDown(0, a);
        d.touchDown(1, b);
      });
      at(static_cast<std::uint64_t>(framesFor(e.seconds)), [&d] {
        d.touchUp(0);
        d.touchUp(1);
      });
      break;
    }
    case Kind::Pinch: {
      Vec2 c = point(e.targets[0]);
      // dist is the full gap, split evenly to the left and right. Around (500,300), a pinch from
      // 200 to 400 starts at x 400 and 600, passes 350 and 650 halfway, and ends at 300 and 700.
      auto place = [c](float dist) { return std::pair<Vec2, Vec2>{c - Vec2{dist * 0.5f, 0}, c + Vec2{dist * 0.5f, 0}}; };
      // Pairs, not structured bindings: clang 14 cannot capture those.
      std::pair<Vec2, Vec2> start = place(e.from);
      at(0, [&d, start] {
        d.touchDown(0, start.first);
        d.touchDown(1, start.second);
      });
      int n = framesFor(e.seconds);
      for (int k = 1; k <= n; ++k) {
        std::pair<Vec2, Vec2> now = place(lerp(e.from, e.to, static_cast<float>(k) / static_cast<float>(n)));
        at(static_cast<std::uint64_t>(k), [&d, now] {
          d.touchMove(0, now.first);
          d.touchMove(1, now.second);
        });
      }
      at(static_cast<std::uint64_t>(n + 1), [&d] {
        d.touchUp(0);
        d.touchUp(1);
      });
      break;
    }
    case Kind::Back:
      at(0, [&d] { d.pressBack(); });
      break;
    case Kind::Orientation:
      at(0, [&d, o = static_cast<DeviceOrientation>(e.value)] { d.setOrientation(o); });
      break;
    case Kind::Acceleration:
      at(0, [&d, g = e.vector] { d.setAcceleration(g); });
      break;
    case Kind::Shake: {
      // Read before any step of this shake changes it. With rest (0,0,-1) and strength 4, the
      // frames alternate between (4,0,-1) and (-4,0,-1), and step n restores the rest.
      Vec3 rest = d.acceleration();
      int n = framesFor(e.seconds);
      for (int k = 0; k < n; ++k)
        at(static_cast<std::uint64_t>(k), [&d, g = rest + Vec3{k % 2 == 0 ? e.strength : -e.strength, 0, 0}] { d.setAcceleration(g); });
      at(static_cast<std::uint64_t>(n), [&d, rest] { d.setAcceleration(rest); });
      break;
    }
    case Kind::Pause:
    case Kind::Resume:
      // The step captures this, so the player must stay at the same address while it is queued.
      at(0, [this, p = e.kind == Kind::Pause] {
        if (pause_) pause_(p);
      });
      break;
  }
}

}  // namespace engine
