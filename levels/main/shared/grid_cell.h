#pragma once

#include "engine/math/math.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// A cell of a level's grid, or a step in whole cells: x counted from the
// left, y from the bottom (so up adds 1 to y). Scenes write {"x": 2, "y": 0}.
struct GridCell {
  int x = 0;
  int y = 0;

  friend bool operator==(GridCell a, GridCell b) = default;
  friend GridCell operator+(GridCell a, GridCell b) { return {a.x + b.x, a.y + b.y}; }
  friend GridCell operator-(GridCell a, GridCell b) { return {a.x - b.x, a.y - b.y}; }

  // Inside a grid of columns x rows cells.
  bool inside(int columns, int rows) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
  // The step in anchored units, with cell width w and height h.
  engine::Vec2 scaled(float w, float h) const { return {static_cast<float>(x) * w, static_cast<float>(y) * h}; }
};

// Registers GridCell once per registry (several level groups use it).
void registerGridCell(engine::TypeRegistry& r);
