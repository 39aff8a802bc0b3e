#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/test_input_driver.h"
#include "engine/platform/result.h"

namespace engine {

class Context;

// A replayable script of input, read from JSON: a list of entries, or
//   {"events": [...], "passAfter": s, "tolerance": s, "random": b}
// where the two numbers (optional) are for the checks that replay it: the
// seconds from its last step to the outcome they expect, and how far off
// that may be; "random": true says the level deals at random, so the checks
// replay it under more than one seed. Each entry is at a "frame" (counted from 0) or a "time"
// (seconds since the start), may be limited to some languages
// ("languages": ["en", "tr"], the lower-case codes of the language files;
// other languages skip it), and has one action:
//   "tap": T                 down in one frame, up in the next
//   "press": T, "move": T    finger down / finger moves ("finger": n, default 0)
//   "release": n             finger n up
//   "drag": [T, T, ...]      down, along the points over "seconds", up
//   "twoFingers": [T, T]     fingers 0 and 1 held for "seconds"
//   "hold": T                one finger held for "seconds"
//   "pinch": T, "from": px, "to": px   two fingers around T over "seconds"
//   "back": true             the back key
//   "orientation": 0..6
//   "acceleration": [x, y, z]          in g, stays
//   "shake": seconds         ("strength" in g, default 4)
//   "pause": true, "resume": true      the app goes to the background / back
// A target T is an object's name or path, or a point [x, y] in logical
// screen pixels (y up). Names are looked up when the entry starts.
struct TimelineEntry {
  struct Target {
    bool isPoint = false;
    Vec2 point{};
    std::string name;
  };
  enum class Kind { Tap, Press, Move, Release, Drag, TwoFingers, Hold, Pinch, Back, Orientation, Acceleration, Shake, Pause, Resume };

  int index = 0;  // in the file, for messages
  bool byTime = false;
  double at = 0;  // frame or seconds
  Kind kind = Kind::Tap;
  std::vector<Target> targets;
  int finger = 0;
  float seconds = 0.25f;
  float from = 0, to = 0;
  float strength = 4;
  Vec3 vector{};
  int value = 0;
  std::vector<std::string> languages;  // empty: every language
};

struct InputTimeline {
  std::vector<TimelineEntry> entries;
  std::optional<double> passAfter;
  std::optional<double> tolerance;
  bool random = false;

  bool hasLanguageEntries() const;
  // The entries played in the language with this code.
  InputTimeline forLanguage(std::string_view code) const;

  static Result<InputTimeline> parse(std::string_view json, std::string_view what);
  static Result<InputTimeline> load(const std::filesystem::path& file);
};

// Plays a timeline through a TestInputDriver, one frame at a time: call
// beforeFrame before each step. Gestures spread over the frames that follow
// their start, as the driver's own gestures do.
class TimelinePlayer {
 public:
  using PauseHandler = std::function<void(bool paused)>;

  using LanguageSource = std::function<std::string()>;

  TimelinePlayer(Context& ctx, TestInputDriver& driver, InputTimeline timeline, PauseHandler pause);

  // Where the game's language code comes from, asked once at the first
  // frame (the game is set up by then). A timeline with entries limited to
  // languages needs one.
  void setLanguage(LanguageSource current) { language_ = std::move(current); }

  // Starts what is due at this frame (frame number, seconds since start)
  // and applies this frame's steps. A bad entry (an unknown object, a
  // finger that is not down) throws std::runtime_error naming the entry.
  void beforeFrame(std::uint64_t frame, double seconds);
  // Every entry started and every step applied.
  bool done() const { return next_ >= timeline_.entries.size() && ops_.empty(); }

 private:
  struct Op {
    std::uint64_t frame;
    int entry;
    std::function<void()> run;
  };
  void start(const TimelineEntry& e, std::uint64_t frame);
  int framesFor(float seconds) const;
  Vec2 point(const TimelineEntry::Target& t) const;

  Context* ctx_;
  TestInputDriver* driver_;
  InputTimeline timeline_;
  PauseHandler pause_;
  LanguageSource language_;
  bool chosen_ = false;
  std::size_t next_ = 0;
  std::vector<Op> ops_;
};

}  // namespace engine
