/*
 * Supplies the outlines from which the physics system builds fixtures: each localPieces replaces
 * the caller's list with pieces in local units, offset included. The setters for size, radius and
 * points refuse non-finite values and keep the old state; accepted changes are announced through
 * outlineChanged().
 */
#include "engine/physics/colliders_2d.h"

#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/physics/polygon_split.h"

namespace engine {

// --- BoxCollider2D ------------------------------------------------------------

Vec2 BoxCollider2D::size() const {
  if (fitRect_ && gameObject().transform().isRect()) return gameObject().transform().rect().size();
  return size_;
}

void BoxCollider2D::setSize(Vec2 s) {
  if (!isFinite(s) || s.x < 0 || s.y < 0) {
    logWarning("refused box collider size ({}, {}) on '{}'", s.x, s.y, name());
    return;
  }
  size_ = s;
  // Without this, size() and localPieces would keep using the UI rectangle.
  fitRect_ = false;
  outlineChanged();
}

void BoxCollider2D::setFitRect(bool on) {
  fitRect_ = on;
  outlineChanged();
}

void BoxCollider2D::localPieces(std::vector<ShapePiece>& out) const {
  out.clear();
  Vec2 c = offset();
  Vec2 s = size_;
  const Transform& t = gameObject().transform();
  if (fitRect_ && t.isRect()) {
    Rect r = t.rect();
    // A rectangle from (0, 0) to (100, 40) with offset (5, 0) gives centre (55, 20), so the box
    // spans x from 5 to 105.
    c += r.center();
    s = r.size();
  }
  ShapePiece p;
  p.count = 4;
  Vec2 h = s * 0.5f;
  p.points[0] = {c.x - h.x, c.y - h.y};
  p.points[1] = {c.x + h.x, c.y - h.y};
  p.points[2] = {c.x + h.x, c.y + h.y};
  p.points[3] = {c.x - h.x, c.y + h.y};
  out.push_back(p);
}

// --- CircleCollider2D -----------------------------------------------------------

void CircleCollider2D::setRadius(float r) {
  if (!isFinite(r) || r < 0) {
    logWarning("refused circle collider radius {} on '{}'", r, name());
    return;
  }
  radius_ = r;
  outlineChanged();
}

void CircleCollider2D::localPieces(std::vector<ShapePiece>& out) const {
  out.clear();
  ShapePiece p;
  p.circle = true;
  p.center = offset();
  p.radius = radius_;
  out.push_back(p);
}

// --- PolygonCollider2D ----------------------------------------------------------

void PolygonCollider2D::setPoints(std::vector<Vec2> pts) {
  for (Vec2 v : pts)
    if (!isFinite(v)) {
      logWarning("refused a non-finite polygon point on '{}'", name());
      return;
    }
  points_ = std::move(pts);
  piecesDirty_ = true;
  outlineChanged();
}

void PolygonCollider2D::rebuild() const {
  // Cleared before the split, so an unusable outline is logged once and not again until the points
  // change.
  piecesDirty_ = false;
  if (!physics_detail::splitPolygon(points_, pieces_))
    logWarning("the polygon collider on '{}' has no usable outline ({} points)", name(), points_.size());
}

void PolygonCollider2D::localPieces(std::vector<ShapePiece>& out) const {
  if (piecesDirty_) rebuild();
  // The offset is added to this copy; the cache stays without it, so a new offset needs no new
  // split.
  out = pieces_;
  Vec2 o = offset();
  if (o.x != 0 || o.y != 0)
    for (auto& p : out)
      for (int i = 0; i < p.count; ++i) p.points[i] += o;
}

}  // namespace engine
