#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are logical screen pixels with the
// origin at the bottom-left corner, y up.
struct Touch {
  int fingerId = -1;  // -1: no touch (an index out of range reads as this)
  Vec2 position{};
  Vec2 deltaPosition{};  // since the previous frame, zero when it began
  TouchPhase phase = TouchPhase::Canceled;

  bool valid() const { return fingerId >= 0; }
  // Down in this frame (began, moved or held still).
  bool down() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

// Values as the game reads them: 0 undetermined ... 6 face down.
enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

struct GyroReading {
  Quat attitude{};
  Vec3 rotationRate{};      // radians per second
  Vec3 gravity{0, 0, -1};   // in g
  Vec3 userAcceleration{};  // in g
};

// What an input source reports for one frame.
struct InputFrame {
  std::vector<Touch> touches;
  Vec3 acceleration{0, 0, -1};  // in g; a phone lying face up reads (0, 0, -1)
  GyroReading gyro;
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  bool backKeyDown = false;  // went down in this frame
  // The device's language by its English name ("English", "Turkish",
  // "ChineseTraditional", ...).
  std::string systemLanguage = "English";
};

}  // namespace engine
