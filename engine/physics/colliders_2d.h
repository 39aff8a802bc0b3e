#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A rectangle centred on the offset. On a UI object it covers the object's
// rectangle, and keeps covering it as the rectangle changes, until a size is
// set; on other objects the size defaults to 1 x 1.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const;
  void setSize(Vec2 s);
  bool fitsRect() const { return fitRect_; }
  void setFitRect(bool on);

  void localPieces(std::vector<ShapePiece>& out) const override;

 private:
  Vec2 size_{1, 1};
  bool fitRect_ = true;
};

// A circle centred on the offset; a non-uniform scale uses its larger axis.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

  void localPieces(std::vector<ShapePiece>& out) const override;

 private:
  float radius_ = 0.5f;
};

// A simple polygon (convex or not, either winding) given by its points in
// local space, shifted by the offset. Concave outlines are split into
// triangles; a self-crossing or degenerate outline leaves the collider empty
// with a log line.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> pts);

  void localPieces(std::vector<ShapePiece>& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // The split, cached until the points change.
  mutable std::vector<ShapePiece> pieces_;
  mutable bool piecesDirty_ = true;
  void rebuild() const;
};

}  // namespace engine
