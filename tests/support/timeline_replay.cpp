/*
 * Turns JSON text into a list of input entries sorted by frame, then plays that list against a
 * running context. parseTimeline does the checking: it fills one TimelineEntry per list element
 * and throws at the first bad one, so playTimeline can index the targets without testing their
 * number. playTimeline steps the driver up to an entry's frame and then picks the driver or
 * context call by the action's name.
 */
#include "support/timeline_replay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/context/context.h"
#include "engine/platform/json.h"

namespace harness {

namespace {

using engine::Json;
using Target = engine::TestInputDriver::Target;

// A name added here also needs a branch in parseTimeline, where it would otherwise be taken as an
// action that expects true, and in playTimeline, where it would otherwise do nothing.
const std::set<std::string> kActions = {"tap",   "press",        "move",        "release", "drag",
                                        "twoFingers", "hold",    "pinch",       "back",    "orientation",
                                        "acceleration", "shake", "pause",       "resume"};
const std::set<std::string> kOptions = {"frame", "time", "finger", "seconds", "from", "to", "strength"};

// The index counts from 0 in the order of the file, not in the sorted order.
[[noreturn]] void fail(const std::string& what, int index, const std::string& message) {
  throw std::invalid_argument(fmt::format("{}: entry {}: {}", what, index, message));
}

// Checks only the shape; whether a named object exists is not looked up here. Since "drag" passes
// its elements one by one, [10, 20] fails there while [[10, 20], [30, 40]] gives two points.
Target targetOf(const Json& j, const std::string& what, int index) {
  if (j.is_string()) return Target(j.get<std::string>());
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
    return Target(engine::Vec2{j[0].get<float>(), j[1].get<float>()});
  fail(what, index, "a target is an object's name or path, or [x, y]");
}

float number(const Json& e, const char* key, float fallback, const std::string& what, int index) {
  // operator[] on a const Json must not be given a missing key, so contains comes first.
  if (!e.contains(key)) return fallback;
  if (!e[key].is_number()) fail(what, index, fmt::format("\"{}\" is not a number", key));
  return e[key].get<float>();
}

}  // namespace

std::vector<TimelineEntry> parseTimeline(const std::string& json, const std::string& what) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which lets the
  // message carry the caller's name for the input. The last argument allows comments in the JSON.
  Json doc = Json::parse(json, nullptr, false, true);
  if (doc.is_discarded()) throw std::invalid_argument(what + ": not valid JSON");
  if (doc.is_object() && doc.contains("events")) doc = doc["events"];
  if (!doc.is_array()) throw std::invalid_argument(what + ": a timeline is a list of entries");

  std::vector<TimelineEntry> out;
  int index = 0;
  for (const Json& e : doc) {
    TimelineEntry t;
    t.index = index;
    if (!e.is_object()) fail(what, index, "an entry is an object");
    bool byFrame = e.contains("frame"), byTime = e.contains("time");
    // Equal flags cover both mistakes, neither key given and both given.
    if (byFrame == byTime) fail(what, index, "give exactly one of \"frame\" and \"time\"");
    if (byFrame) {
      // A number written as 3.0 is refused too, as JSON parsing stores it as a float.
      if (!e["frame"].is_number_integer() || e["frame"].get<int>() < 0) fail(what, index, "\"frame\" is a count from 0");
      t.frame = e["frame"].get<int>();
    } else {
      float s = number(e, "time", 0, what, index);
      if (s < 0) fail(what, index, "\"time\" is negative");
      // Seconds become frames at 60 per second, whatever frameSeconds playTimeline is given later.
      // Halves round away from zero: 0.125 s is 7.5 frames and becomes 8.
      t.frame = static_cast<int>(std::lround(s * 60.0));
    }
    // Walking over the keys finds a second action and also a misspelt option, which would
    // otherwise silently leave its default in place.
    for (auto it = e.begin(); it != e.end(); ++it) {
      if (kActions.count(it.key())) {
        if (!t.action.empty()) fail(what, index, "one action per entry");
        t.action = it.key();
      } else if (!kOptions.count(it.key())) {
        fail(what, index, fmt::format("unknown key \"{}\"", it.key()));
      }
    }
    if (t.action.empty()) fail(what, index, "no action");
    // Points into doc, which outlives the loop; the key is known to exist because the action was
    // taken from this entry's own keys.
    const Json& v = e[t.action];
    t.finger = static_cast<int>(number(e, "finger", 0, what, index));
    t.seconds = number(e, "seconds", 0.25f, what, index);
    t.from = number(e, "from", 0, what, index);
    t.to = number(e, "to", 0, what, index);
    t.strength = number(e, "strength", 4, what, index);
    const std::string& a = t.action;
    if (a == "tap" || a == "press" || a == "move" || a == "hold" || a == "pinch") {
      t.targets.push_back(targetOf(v, what, index));
    } else if (a == "drag" || a == "twoFingers") {
      if (!v.is_array() || v.size() < 2) fail(what, index, fmt::format("\"{}\" takes a list of targets", a));
      for (const Json& p : v) t.targets.push_back(targetOf(p, what, index));
      if (a == "twoFingers" && t.targets.size() != 2) fail(what, index, "\"twoFingers\" takes two targets");
    } else if (a == "release" || a == "orientation") {
      if (!v.is_number_integer()) fail(what, index, fmt::format("\"{}\" takes an integer", a));
      t.value = v.get<int>();
      if (a == "orientation" && (t.value < 0 || t.value > 6)) fail(what, index, "orientation is 0..6");
    } else if (a == "acceleration") {
      if (!v.is_array() || v.size() != 3) fail(what, index, "\"acceleration\" is [x, y, z]");
      t.vector = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    } else if (a == "shake") {
      if (!v.is_number()) fail(what, index, "\"shake\" takes seconds");
      // The duration is the action's own value here and replaces whatever "seconds" was read
      // above.
      t.seconds = v.get<float>();
    } else if (v != true) {
      fail(what, index, fmt::format("\"{}\" takes true", a));
    }
    out.push_back(std::move(t));
    ++index;
  }
  // The sort is stable, so entries on the same frame keep the file's order; a "press" written
  // before a "move" on frame 5 still runs first.
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.frame < y.frame; });
  return out;
}

void playTimeline(engine::Context& ctx, engine::TestInputDriver& driver, const std::vector<TimelineEntry>& entries,
                  float frameSeconds) {
  driver.frameSeconds = frameSeconds;
  // Frames since the start, those of the driver's gestures included.
  const std::uint64_t start = ctx.time().frameCount;
  // Read anew from the context at each call, because gestures advance the frame count on their
  // own.
  auto frame = [&] { return static_cast<int>(ctx.time().frameCount - start); };
  for (const TimelineEntry& e : entries) {
    // With frame() at 4, an entry for frame 10 steps 6 frames first. If a gesture has already
    // brought frame() to 14, the entry runs at once without stepping.
    if (e.frame > frame()) driver.step(e.frame - frame());
    const std::string& a = e.action;
    try {
      if (a == "tap") {
        driver.tap(e.targets[0], e.finger);
      } else if (a == "press") {
        driver.touchDown(e.finger, e.targets[0]);
      } else if (a == "move") {
        driver.touchMove(e.finger, e.targets[0]);
      } else if (a == "release") {
        driver.touchUp(e.value);
      } else if (a == "drag") {
        driver.drag(e.targets, e.seconds, e.finger);
      } else if (a == "twoFingers") {
        driver.twoFingers(e.targets[0], e.targets[1], e.seconds);
      } else if (a == "hold") {
        driver.hold(e.targets[0], e.seconds, e.finger);
      } else if (a == "pinch") {
        driver.pinch(e.targets[0], e.from, e.to, e.seconds);
      } else if (a == "back") {
        driver.pressBack();
      } else if (a == "orientation") {
        driver.setOrientation(static_cast<engine::DeviceOrientation>(e.value));
      } else if (a == "acceleration") {
        driver.setAcceleration(e.vector);
      } else if (a == "shake") {
        driver.shake(e.seconds, e.strength);
      } else if (a == "pause") {
        ctx.sendApplicationPause(true);
      } else if (a == "resume") {
        ctx.sendApplicationPause(false);
      }
    } catch (const std::exception& ex) {
      // Whatever the driver or the context throws is rethrown as a runtime_error that names the
      // entry by its place in the file; the original type is lost, its text kept.
      throw std::runtime_error(fmt::format("timeline entry {} ({}): {}", e.index, a, ex.what()));
    }
  }
  // What was set last takes effect.
  driver.step(1);
}

}  // namespace harness
