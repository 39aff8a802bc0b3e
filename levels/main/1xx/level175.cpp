/*
 * Handles a one-time contact on the stone by swapping the intact window for the broken one, ending
 * the drag and starting the win.
 */
#include "levels/main/1xx/level175.h"

#include "core/components/draggable_item.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level175_Stone::OnTriggerEnter2D(engine::Collider2D&) {
  // The stone may touch several colliders; over lets the first contact alone through, so the win
  // is started once.
  if (over) return;
  over = true;
  if (engine::GameObject* whole = windowNormal.get()) whole->setActive(false);
  if (engine::GameObject* broken = windowBroke.get()) broken->setActive(true);
  if (auto* item = getComponent<DraggableItem>()) item->setEnabled(false);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level175(engine::TypeRegistry& r) {
  r.type<Level175>("Level175");
  r.type<Level175_Stone>("Level175_Stone")
      .field("windowNormal", &Level175_Stone::windowNormal)
      .field("windowBroke", &Level175_Stone::windowBroke)
      .field("over", &Level175_Stone::over);
}
