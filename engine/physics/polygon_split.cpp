/*
 * Turns an outline into convex pieces that fit a ShapePiece. The points are first rid of repeats,
 * checked for area and crossing edges, and put in counter-clockwise order; a convex outline with
 * few enough points then passes whole, and anything else is cut into triangles by ear clipping.
 * The order matters, since the turn and inside tests read a positive cross product as a left turn.
 */
#include "engine/physics/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise: (0,0), (2,0), (2,2), (0,2) adds up to 8 and gives
// 4.
float signedArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vec2 u = p[i], v = p[(i + 1) % n];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a * 0.5);
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Strict signs on both sides, so segments that only touch or lie on one line do not count as
// crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool selfCrossing(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}
}  // namespace

bool splitPolygon(const std::vector<Vec2>& input, std::vector<ShapePiece>& out) {
  out.clear();
  // Drop repeated points (including a closing copy of the first).
  std::vector<Vec2> p;
  for (Vec2 v : input)
    if (p.empty() || (v - p.back()).sqrLength() > 1e-12f) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrLength() <= 1e-12f) p.pop_back();
  if (p.size() < 3) return false;
  float area = signedArea(p);
  if (std::fabs(area) < 1e-6f || selfCrossing(p)) return false;
  if (area < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on

  // A zero turn still passes as convex, so straight points stay in the piece and count towards its
  // limit.
  bool convex = true;
  for (size_t i = 0, n = p.size(); i < n && convex; ++i)
    if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) convex = false;
  if (convex && p.size() <= static_cast<size_t>(ShapePiece::kMaxPoints)) {
    ShapePiece piece;
    piece.count = static_cast<int>(p.size());
    for (size_t i = 0; i < p.size(); ++i) piece.points[i] = p[i];
    out.push_back(piece);
    return true;
  }

  // Ear clipping.
  std::vector<Vec2> v = p;
  size_t guard = 0;
  while (v.size() > 3) {
    bool clipped = false;
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
      float turn = cross(a, b, c);
      if (turn <= 0) {
        if (turn == 0) {  // a straight point adds nothing
          v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
          clipped = true;
          break;
        }
        continue;
      }
      // b is an ear only if no other point lies in or on the triangle.
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        if (insideTriangle(v[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      ShapePiece t;
      t.count = 3;
      t.points[0] = a;
      t.points[1] = b;
      t.points[2] = c;
      out.push_back(t);
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A round without a cut would repeat forever, so it fails and drops the triangles already
    // written.
    if (!clipped || ++guard > 10000) {
      out.clear();
      return false;
    }
  }
  // The last three points may lie on one line; such a triangle has no area and is left out.
  if (cross(v[0], v[1], v[2]) > 0) {
    ShapePiece t;
    t.count = 3;
    t.points[0] = v[0];
    t.points[1] = v[1];
    t.points[2] = v[2];
    out.push_back(t);
  }
  return !out.empty();
}

}  // namespace engine::physics_detail
