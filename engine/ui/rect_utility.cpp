/*
 * Maps points between the screen and a rectangle's plane, and hit-tests rectangles in screen
 * space. The screen-to-plane conversions cast a ray and intersect it with the plane, while the hit
 * test goes the other way and projects the corners to the screen. A null camera means that world x
 * and y are already pixels.
 */
#include "engine/ui/rect_utility.h"

#include <cmath>

#include "engine/ui/camera.h"

namespace engine::rect_utility {

namespace {
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The direction does not depend on the pixel, so rays through different pixels run parallel.
void screenRay(Vec2 screen, const Camera* cam, Vec3& origin, Vec3& dir) {
  if (!cam) {
    origin = {screen.x, screen.y, 0};
    dir = {0, 0, 1};
    return;
  }
  origin = cam->screenToWorldPoint({screen.x, screen.y, 0});
  dir = cam->transform().transformDirection({0, 0, 1});
}
// The rectangle's corners in world space, walking the parent chain once for
// all four (the same sums as Transform::transformPoint).
void cornersOf(const Transform& rect, Vec3 p[4]) {
  // The corners go round the perimeter; the containment test needs neighbours in the array to
  // share an edge.
  Rect r = rect.rect();
  p[0] = {r.x, r.y, 0};
  p[1] = {r.x, r.y + r.height, 0};
  p[2] = {r.x + r.width, r.y + r.height, 0};
  p[3] = {r.x + r.width, r.y, 0};
  for (const Transform* t = &rect; t; t = t->parent()) {
    Vec3 lp = t->localPosition();
    Quat q = t->localRotation();
    Vec3 s = t->localScale();
    for (int i = 0; i < 4; ++i) p[i] = lp + q.rotate(Vec3::scale(p[i], s));
  }
}
}  // namespace

Vec2 worldToScreenPoint(const Camera* cam, Vec3 world) {
  if (!cam) return world.xy();
  return cam->worldToScreenPoint(world).xy();
}

bool screenPointToWorldPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam, Vec3& world) {
  Vec3 origin, dir;
  screenRay(screen, cam, origin, dir);
  Vec3 n = rect.transformDirection({0, 0, 1});
  float denom = Vec3::dot(dir, n);
  // The ray runs almost parallel to the plane, and dividing by denom would throw the hit point
  // towards infinity.
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vec3::dot(rect.position() - origin, n) / denom;
  world = origin + dir * t;
  return true;
}

bool screenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam, Vec2& local) {
  Vec3 world;
  if (!screenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
  local = rect.inverseTransformPoint(world).xy();
  return true;
}

bool rectangleContainsScreenPoint(const Transform& rect, Vec2 screen, const Camera* cam) {
  Vec3 corners[4];
  cornersOf(rect, corners);
  Vec2 q[4];
  for (int i = 0; i < 4; ++i) q[i] = worldToScreenPoint(cam, corners[i]);
  // Twice the signed area; its sign tells the winding (negative scales flip it).
  float area = cross(q[1] - q[0], q[2] - q[0]) + cross(q[2] - q[0], q[3] - q[0]);
  if (std::fabs(area) < 1e-6f) return false;
  // Corners (0,0), (0,100), (100,100), (100,0) give an area of -20000, so sign is -1 and inner
  // points still come out positive below.
  float sign = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = q[i], b = q[(i + 1) % 4];
    // The small tolerance lets points on an edge count as inside despite rounding.
    if (cross(b - a, screen - a) * sign < -1e-4f) return false;
  }
  return true;
}

Vec2 screenCenter(const Transform& rect, const Camera* cam) {
  Rect r = rect.rect();
  return worldToScreenPoint(cam, rect.transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}));
}

}  // namespace engine::rect_utility
