/*
 * Describes GridCell's two coordinates to the type registry, at most once per registry.
 */
#include "levels/main/shared/grid_cell.h"

#include "engine/reflect/type_registry.h"

void registerGridCell(engine::TypeRegistry& r) {
  if (r.find<GridCell>()) return;
  r.structure<GridCell>("GridCell").field("x", &GridCell::x).field("y", &GridCell::y);
}
