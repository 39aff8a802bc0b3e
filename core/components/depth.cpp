/*
 * Sets world z from world y plus offset.
 */
#include "core/components/depth.h"

void Depth::apply() {
  engine::Vec3 p = transform().position();
  // With y 2 and offset 0.5, z becomes 2.5.
  transform().setPosition({p.x, p.y, p.y + offset});
}

void Depth::Awake() {
  if (!gameObject().isStatic()) return;
  apply();
  setEnabled(false);
}
