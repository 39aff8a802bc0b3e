#pragma once

// Replay of an input timeline over the test input driver.
//
// The file is the window front end's --input format: a JSON list of entries
// (or {"events": [...]}), each at a "frame" (from the replay's start) or a
// "time" in seconds, with one action:
//   "tap": T                          down in one frame, up in the next
//   "press": T / "move": T            finger down / finger moves ("finger": n, default 0)
//   "release": n                      finger n up
//   "drag": [T, T, ...]               down, along the points over "seconds" (0.25), up
//   "twoFingers": [T, T]              fingers 0 and 1 held for "seconds"
//   "hold": T                         one finger held for "seconds"
//   "pinch": T, "from": px, "to": px  two fingers around T over "seconds"
//   "back": true                      the back key
//   "orientation": 0..6
//   "acceleration": [x, y, z]         in g; stays
//   "shake": seconds                  ("strength" in g, default 4)
//   "pause": true / "resume": true    the app leaves / regains the foreground
// A target T is an object's name or path, or a point [x, y] in screen pixels.
// Entries run in time order; a gesture runs its frames itself, so an entry
// due while an earlier gesture still runs starts once it has ended.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/test_input_driver.h"

namespace harness {

struct TimelineEntry {
  int index = 0;  // in the file, for messages
  int frame = 0;  // from the replay's start
  std::string action;
  std::vector<engine::TestInputDriver::Target> targets;
  int finger = 0;
  int value = 0;
  float seconds = 0.25f;
  float from = 0, to = 0, strength = 4;
  engine::Vec3 vector{};
};

// Throws std::invalid_argument naming the entry and the key at fault.
std::vector<TimelineEntry> parseTimeline(const std::string& json, const std::string& what);

// Runs the timeline: frames up to each entry, then the entry. pause(bool)
// reports the app's pause and resume.
void playTimeline(engine::Context& ctx, engine::TestInputDriver& driver, const std::vector<TimelineEntry>& entries,
                  float frameSeconds);

}  // namespace harness
