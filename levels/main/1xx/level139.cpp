/*
 * Checks the dragged hair's height every frame and starts the delayed win once.
 */
#include "levels/main/1xx/level139.h"

#include "core/components/draggable_item.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"

void Level139::Update() {
  DraggableItem* h = hair.get();
  // The comparison is strict: at exactly 350 nothing happens yet, at 351 the level is won.
  if (over || !h || h->transform().anchoredPosition().y <= kHighEnough) return;
  over = true;
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level139(engine::TypeRegistry& r) {
  r.type<Level139>("Level139").field("hair", &Level139::hair).field("over", &Level139::over);
}
