#pragma once

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"

// Reports shaking of the phone: a reading far from the accelerometer's slow
// running average.
class ShakeDetector : public engine::Component {
 public:
  // Raised in every frame in which the test holds, so one shake raises it
  // several times in a row.
  engine::Event<> onShake;
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  // In g; replaced by its square when the scene starts.
  float shakeDetectionThreshold = 3;
  float lowPassFilterFactor = 0;  // computed at start
  engine::Vec3 lowPassValue{};    // the running average

  void Start() override;
  void Update() override;

  // The test itself, for scripts that keep these fields of their own.
  // Prepare, when the scene starts, squares threshold in place, sets factor
  // to interval over kernel width (1 for a width that is not positive: the
  // average is the reading) and starts the average at the current reading.
  static void Prepare(float interval, float kernelWidth, float& threshold, float& factor,
                      engine::Vec3& lowPassValue);
  // Shaken, each frame, moves the average towards the reading by factor and
  // is true when the reading stands at least the threshold off it. The
  // factor is clamped to 0..1: a larger one would overshoot the reading and
  // keep a phone lying still shaking.
  static bool Shaken(float factor, float squaredThreshold, engine::Vec3& lowPassValue);
};
