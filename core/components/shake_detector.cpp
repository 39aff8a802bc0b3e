/*
 * Both static functions keep the filter's state in the caller's variables, so this component and
 * scripts with their own fields run the same test. Prepare has to come before the first Shaken.
 */
#include "core/components/shake_detector.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log/log.h"

void ShakeDetector::Prepare(float interval, float kernelWidth, float& threshold, float& factor,
                            engine::Vec3& lowPassValue) {
  // Squared so that Shaken can compare a dot product without a root: 3 becomes 9. A second call on
  // the same field would make it 81.
  threshold *= threshold;
  factor = kernelWidth > 0 ? interval / kernelWidth : 1;
  lowPassValue = engine::Input::get().acceleration();
}

bool ShakeDetector::Shaken(float factor, float squaredThreshold, engine::Vec3& lowPassValue) {
  engine::Vec3 a = engine::Input::get().acceleration();
  lowPassValue = lowPassValue + (a - lowPassValue) * std::clamp(factor, 0.0f, 1.0f);
  // Taken after the average has moved, so a factor of 1 leaves no difference and a positive
  // threshold is not reached.
  engine::Vec3 d = a - lowPassValue;
  return engine::Vec3::dot(d, d) >= squaredThreshold;
}

void ShakeDetector::Start() {
  if (!(lowPassKernelWidthInSeconds > 0))
    engine::logWarning("ShakeDetector '{}': kernel width {} is not positive; the average follows the reading",
                       name(), lowPassKernelWidthInSeconds);
  Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold, lowPassFilterFactor,
          lowPassValue);
}

void ShakeDetector::Update() {
  if (Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue)) onShake.invoke();
}
