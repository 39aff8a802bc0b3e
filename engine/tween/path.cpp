/*
 * Samples a path once at construction and then answers position queries from two parallel arrays:
 * the sampled points and the distance travelled up to each. Looking up by distance rather than by
 * curve parameter gives constant speed even where points are unevenly spaced.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine::tween {

Path::Path(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
  if (points_.empty()) return;
  if (points_.size() == 1) {
    samples_ = {points_[0]};
    distances_ = {0};
    return;
  }
  // A straight section needs only its end point; more samples would add no accuracy.
  const int perSection = type_ == PathType::Linear ? 1 : std::max(1, resolution);
  samples_.push_back(points_[0]);
  distances_.push_back(0);
  for (std::size_t s = 0; s + 1 < points_.size(); ++s)
    for (int k = 1; k <= perSection; ++k) {
      const Vec3 p = curvePoint(s, static_cast<float>(k) / static_cast<float>(perSection));
      // Chord lengths are summed, so distances_ never decreases and its last entry equals length_.
      length_ += Vec3::distance(samples_.back(), p);
      samples_.push_back(p);
      distances_.push_back(length_);
    }
}

Vec3 Path::curvePoint(std::size_t s, float t) const {
  const Vec3& p1 = points_[s];
  const Vec3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return Vec3::lerp(p1, p2, t);
  // Missing neighbours at the ends are mirrored, so the path leaves its first
  // point and reaches its last one heading along the end sections.
  const Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
  const Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
  const float t2 = t * t, t3 = t2 * t;
  // Yields p1 at t = 0 and p2 at t = 1, so neighbouring sections meet at the shared point.
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vec3 Path::at(float fraction) const {
  if (samples_.empty()) return {};
  // Covers a single point and points that all coincide.
  if (length_ <= 0) return samples_.back();
  const float d = std::clamp(fraction, 0.0f, 1.0f) * length_;
  // With distances 0, 3, 7 and fraction 0.5, d is 3.5; the search stops at 7, and u = 0.5 / 4 =
  // 0.125 of the way from the second sample to the third.
  auto hi = std::lower_bound(distances_.begin(), distances_.end(), d);
  if (hi == distances_.begin()) return samples_.front();
  if (hi == distances_.end()) return samples_.back();
  const std::size_t i = static_cast<std::size_t>(hi - distances_.begin());
  const float span = distances_[i] - distances_[i - 1];
  const float u = span > 0 ? (d - distances_[i - 1]) / span : 1.0f;
  return Vec3::lerp(samples_[i - 1], samples_[i], u);
}

}  // namespace engine::tween
