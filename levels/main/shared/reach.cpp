/*
 * Ties a dragged hero to the reach that can strike it. Wire hooks the trigger and drag events and
 * hands back the hero's item, which the level can later pass to Hit. Hit ends the drag, plays the
 * wrong effect and restores the hero in the callback that follows it.
 */
#include "levels/main/shared/reach.h"

#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

namespace {
const char* const kReachTag = "Player";
}  // namespace

DraggableItem* LevelReach::Wire(const engine::Component& owner, const engine::Handle<TriggerEmitter>& hero,
                                std::function<void()> enter, std::function<void()> exit) {
  TriggerEmitter* h = LevelDrops::OnEnter(hero, owner, "hero", [in = std::move(enter)](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, kReachTag) && in) in();
  });
  // A missing hero stops here, before the exit and drag listeners are hooked; a missing item below
  // still leaves enter and exit working.
  if (!h) return nullptr;
  LevelDrops::OnExit(hero, owner, "hero", [out = std::move(exit)](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, kReachTag) && out) out();
  });
  DraggableItem* item = LevelDrops::ItemOf(*h, owner);
  if (!item) return nullptr;
  engine::Handle<engine::AudioSource> steps(h->getComponent<engine::AudioSource>());
  item->DragStartedEvent.addListener(
      [steps] {
        if (engine::AudioSource* s = steps.get()) s->play();
      },
      &owner);
  item->DragEndedEvent.addListener(
      [steps] {
        if (engine::AudioSource* s = steps.get()) s->stop();
      },
      &owner);
  return item;
}

void LevelReach::Hit(engine::Component& owner, DraggableItem* hero, engine::Vec2 start, std::function<void()> reset) {
  // The callback runs later, so it keeps a handle and looks the hero up again; reset runs even if
  // the hero is gone by then.
  engine::Handle<DraggableItem> item(hero);
  if (hero) {
    hero->dragging = false;
    LevelDrops::ForceRelease(hero);
  }
  LevelEffects::WrongThen(owner.gameObject(), owner.gameObject(), [item, start, r = std::move(reset)] {
    if (DraggableItem* h = item.get()) {
      h->transform().setAnchoredPosition(start);
      h->Enable();
    }
    if (r) r();
  });
}
