/*
 * Counts trigger exits down to zero, then swaps the closed flower for the open one and passes the
 * level after passDelay.
 */
#include "levels/main/0xx/level4.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level4_Sun::OnTriggerExit2D(engine::Collider2D&) {
  // Below zero it only counts on.
  if (--touchingCount != 0) return;
  if (auto* closed = SceneRefs::Need(flowerClose, *this, "flowerClose")) closed->setActive(false);
  if (auto* open = SceneRefs::Need(flowerOpen, *this, "flowerOpen")) open->setActive(true);
  LevelEffects::PassAfter(*this, passDelay);
}

void register_level4(engine::TypeRegistry& r) {
  r.type<Level4>("Level4");
  r.type<Level4_Sun>("Level4_Sun")
      .field("flowerClose", &Level4_Sun::flowerClose)
      .field("flowerOpen", &Level4_Sun::flowerOpen)
      .field("touchingCount", &Level4_Sun::touchingCount)
      .field("passDelay", &Level4_Sun::passDelay);
}
