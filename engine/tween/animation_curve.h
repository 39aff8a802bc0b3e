#pragma once

#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes on either side.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A curve through keys, cubic Hermite between neighbours (scene data uses it
// as a custom ease: the value at the elapsed fraction). Before the first key
// and after the last the curve holds their values. Values may leave [0, 1].
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1) with matching slopes.
  static AnimationCurve linear(float t0, float v0, float t1, float v1);

  // Keeps the keys ordered by time.
  void addKey(Keyframe k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // 0 for an empty curve.
  float evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
