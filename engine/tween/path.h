#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

// A path through points, walked at constant speed: the curve is sampled
// `resolution` times per section and positions are taken by arc length.
class Path {
 public:
  Path() = default;
  // Needs two points or more; resolution is raised to at least 1.
  Path(std::vector<Vec3> points, PathType type, int resolution = 10);

  // The point at a fraction of the length, clamped to [0, 1].
  Vec3 at(float fraction) const;
  float length() const { return length_; }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 curvePoint(std::size_t section, float t) const;

  std::vector<Vec3> points_;
  PathType type_ = PathType::Linear;
  std::vector<Vec3> samples_;
  std::vector<float> distances_;
  float length_ = 0;
};

}  // namespace engine::tween
