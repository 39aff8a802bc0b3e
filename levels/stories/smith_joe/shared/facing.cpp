/*
 * Mirrors through the sign, so a second call restores the first facing.
 */
#include "levels/stories/smith_joe/shared/facing.h"

#include "engine/object/transform.h"

void Facing::TurnRound(engine::Transform& t) {
  const engine::Vec3 s = t.localScale();
  t.setLocalScale({-s.x, s.y, s.z});
}
