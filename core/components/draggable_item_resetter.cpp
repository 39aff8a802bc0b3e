/*
 * Start records where each item stands and listens to its drag events: a drag start kills the
 * tweens whose id is the item, and a drag end calls sendBack, which tweens the item home under
 * that id.
 */
#include "core/components/draggable_item_resetter.h"

#include "core/extension_methods/extension_methods.h"
#include "engine/log/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"

void DraggableItemResetter::Start() {
  pos.clear();
  for (auto& h : items) {
    DraggableItem* item = h.get();
    // A missing item still gets a zero entry, so pos and items share the same indexes.
    pos.push_back(item ? item->transform().position().xy() : engine::Vec2{});
  }
  for (size_t i = 0; i < items.size(); ++i) {
    DraggableItem* item = items[i].get();
    if (!item) {
      engine::logWarning("resetter '{}': item {} is missing", name(), i);
      continue;
    }
    engine::Handle<DraggableItem> h = items[i];
    item->DragStartedEvent.addListener(
        [this, h] {
          if (DraggableItem* it = h.get()) engine::tween::TweenSystem::of(context()).kill(it);
        },
        this);
    item->DragEndedEvent.addListener([this, i] { sendBack(i); }, this);
  }
}

void DraggableItemResetter::sendBack(size_t index) {
  DraggableItem* item = index < items.size() ? items[index].get() : nullptr;
  if (!item) return;
  if (resetSound) ExtensionMethods::Play(resetSound, false);
  engine::Vec2 p = pos[index];
  // Without this id the drag-start listener could not find the move to stop it.
  engine::tween::move(item->transform(), {p.x, p.y, 0}, dur).setId(item);
}
