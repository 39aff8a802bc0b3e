#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine::physics_detail {

// Splits a simple polygon into convex pieces of at most 8 points: the
// polygon itself when it is convex and small enough, triangles otherwise.
// Returns false (and no pieces) for fewer than 3 points, a zero area or an
// outline that cannot be triangulated (self-crossing).
bool splitPolygon(const std::vector<Vec2>& points, std::vector<ShapePiece>& out);

}  // namespace engine::physics_detail
