/*
 * Tracks whether a brick is over its target and drops it to the ground when it is let go
 * elsewhere. The caller owns the flag that Track updates and decides when to call Miss.
 */
#include "levels/stories/smith_joe/shared/brick_drop.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"

void BrickDrop::Track(const engine::Component& owner, TriggerEmitter& brick, std::string zone, bool& inside) {
  // The flag is captured by reference, so it must live as long as the listeners. It changes only
  // on enter and exit; its starting value is the caller's.
  brick.OnTriggerEnter2d.addListener(
      [zone, &inside](engine::Collider2D& c) {
        if (StoryNames::Is(c, zone)) inside = true;
      },
      &owner);
  brick.OnTriggerExit2d.addListener(
      [zone, &inside](engine::Collider2D& c) {
        if (StoryNames::Is(c, zone)) inside = false;
      },
      &owner);
}

void BrickDrop::Miss(DraggableItem& brick, float fallPos) {
  engine::Transform& t = brick.transform();
  // With fallPos -200, a brick at 100 falls for one second, while one at -200 or -250 returns here
  // with its dragging untouched.
  if (t.anchoredPosition().y <= fallPos) return;
  // Not while it falls: it is picked up again only from the ground.
  brick.setEnabled(false);
  engine::Handle<DraggableItem> held = &brick;
  engine::tween::anchorPosY(t, fallPos, 1).setEase(engine::tween::Ease::InQuad).onComplete([held] {
    if (DraggableItem* d = held.get()) d->Enable();
  });
}
