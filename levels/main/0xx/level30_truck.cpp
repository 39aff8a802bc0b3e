/*
 * Lets a pinch resize the truck while it is being dragged, and shows the win at the first trigger
 * entry.
 */
#include "levels/main/0xx/level30_truck.h"

#include "core/components/draggable_item.h"
#include "core/components/pinchable_item.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level30_truck::Start() {
  // Replaces whatever the scene put in the registered field, so the drag state read in Update is
  // that of this object.
  draggableItem = getComponent<::DraggableItem>();
  if (!draggableItem) engine::logError("{}: no DraggableItem of its own to pinch while dragging", name());
}

void Level30_truck::Update() {
  ::DraggableItem* drag = draggableItem.get();
  if (!drag || !drag->dragging) return;
  // The distance and scale a pinch starts from are fields and not locals, because a pinch spans
  // many frames.
  PinchableItem::Scale(transform(), initialFingersDistance, initialScale, scaleMin, scaleMax, false);
}

void Level30_truck::OnTriggerEnter2D(engine::Collider2D&) {
  if (over) return;
  engine::GameObject* parent = gameObject().parent();
  // Checked before over is set, so an entry that can't show the win doesn't use it up.
  if (!parent) {
    engine::logError("{}: no parent to show the win in", name());
    return;
  }
  over = true;
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), *parent);
}

void register_level30_truck(engine::TypeRegistry& r) {
  r.type<Level30_truck>("Level30_truck")
      .field("DraggableItem", &Level30_truck::draggableItem)
      .field("initialFingersDistance", &Level30_truck::initialFingersDistance)
      .field("initialScale", &Level30_truck::initialScale)
      .field("scaleMin", &Level30_truck::scaleMin)
      .field("scaleMax", &Level30_truck::scaleMax)
      .field("over", &Level30_truck::over);
}
