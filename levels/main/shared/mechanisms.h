#pragma once

#include <cstddef>

namespace engine {
class Label;
}

// Mechanisms many level scripts repeat, each taking the level's own
// constants and flags so the level keeps its own shape.
struct LevelMechanisms {
  // Device orientations as GameManager::orientation() reads them.
  static constexpr int kPortrait = 1;
  static constexpr int kPortraitUpsideDown = 2;
  static constexpr int kLandscapeLeft = 3;
  static constexpr int kLandscapeRight = 4;
  static constexpr int kFaceUp = 5;
  static constexpr int kFaceDown = 6;

  // Orientation trigger, one-shot: true once, on the first poll that finds
  // the phone in target while flag is clear; it then sets flag. Turning the
  // phone back undoes nothing.
  static bool OrientationOnce(bool& flag, int target);

  // Number entry: appends the digit while the field holds at most
  // maxBefore characters; false when refused.
  static bool AppendDigit(engine::Label& field, int digit, std::size_t maxBefore);
  // Counter: count + step, refusing to go below 0; the field shows the
  // count as plain digits.
  static void Count(int& count, int step, engine::Label& field);
};
