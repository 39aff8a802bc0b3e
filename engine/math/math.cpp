/*
 * Implements the vector and quaternion operations that need square roots or trigonometry. Angles
 * are degrees at the interface and radians inside. Euler conversion builds on angleAxis and the
 * quaternion product, and eulerAngles reverses it.
 */
#include "engine/math/math.h"

#include <algorithm>

namespace engine {

Vec2 Vec2::normalized() const {
  float l = length();
  // Too short to give a reliable direction: returns zero instead of dividing by almost nothing.
  return l > 1e-5f ? *this / l : Vec2{};
}

float Vec2::angle(Vec2 from, Vec2 to) {
  float d = std::sqrt(from.sqrLength() * to.sqrLength());
  if (d < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  float c = std::clamp(dot(from, to) / d, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float Vec2::signedAngle(Vec2 from, Vec2 to) {
  float a = angle(from, to);
  // The z part of the cross product gives the side: (1,0) to (0,1) yields 1, so +90; swapped, -90.
  // Exactly opposite vectors give +180.
  float s = from.x * to.y - from.y * to.x;
  return s < 0 ? -a : a;
}

Vec3 Vec3::normalized() const {
  float l = length();
  return l > 1e-5f ? *this / l : Vec3{};
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  Quat qx = angleAxis(d.x, {1, 0, 0});
  Quat qy = angleAxis(d.y, {0, 1, 0});
  Quat qz = angleAxis(d.z, {0, 0, 1});
  return qy * qx * qz;
}

// a * b rotates by b first, then by a.
Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products; this holds only for a unit quaternion.
Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::cross(u, v) * 2.0f;
  return v + t * w + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return identity();
  return {x / l, y / l, z / l, w / l};
}

namespace {
float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

// x comes from asin, so it lies within 90 degrees of zero before wrapping. Other inputs read back
// as an equivalent triple: (120, 0, 0) returns (60, 180, 180).
Vec3 Quat::eulerAngles() const {
  // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
  float sinX = 2.0f * (w * x - y * z);
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.9999f) {
    // Gimbal lock: put everything in y.
    ex = std::asin(sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

}  // namespace engine
