/*
 * Lets two digits be dragged and makes them trade places when they meet. Start stores both home
 * positions, and WireGlide sends a digit home whenever it is let go early. Swap, called from
 * five's trigger, sets over, takes both digits from the player and sends each to the other's home.
 * When three gets there, Arrived shows the happy face and starts the delayed win.
 */
#include "levels/main/2xx/level254.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level254::Start() {
  DraggableItem* f = SceneRefs::Need(five, *this, "five");
  DraggableItem* t = SceneRefs::Need(three, *this, "three");
  // Both homes are read before any wiring, as Swap needs the pair and a drag would change the
  // positions.
  if (f) fivePos = f->transform().position().xy();
  if (t) threePos = t->transform().position().xy();
  if (f) {
    // Only five's trigger is listened to, which is enough because a meeting always involves both
    // digits.
    if (auto* emitter = f->gameObject().getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Swap(); }, this);
    else
      engine::logError("{}: five has no TriggerEmitter", name());
    WireGlide(*f, fivePos);
  }
  if (t) WireGlide(*t, threePos);
}

// home is kept by reference in the drag listener, so it must outlive the digit's events. Pass a
// member such as fivePos, never a temporary.
void Level254::WireGlide(DraggableItem& digit, const engine::Vec2& home) {
  DraggableItem* d = &digit;
  // A digit caught on its way home would otherwise be pulled by the glide and the drag at once.
  digit.DragStartedEvent.addListener(
      [this, d] { engine::tween::TweenSystem::of(context()).kill(&d->gameObject()); }, this);
  digit.DragEndedEvent.addListener(
      [this, d, &home] {
        // After the swap has begun, a late drag end must not send the digit back to its old home.
        if (!over) LevelDrops::GlideTo(*d, home, kGlideSeconds);
      },
      this);
}

void Level254::Swap() {
  // The swap runs once; the digits then pass over each other on their way.
  if (over) return;
  DraggableItem* f = five.get();
  DraggableItem* t = three.get();
  if (!f || !t) return;
  // Set before the drags are cut off, so any drag end that follows already sees it.
  over = true;
  for (DraggableItem* d : {f, t}) {
    d->dragging = false;
    d->setEnabled(false);
    // Ends a glide home still under way, which would work against the swap's move.
    engine::tween::TweenSystem::of(context()).kill(&d->gameObject());
  }
  LevelDrops::GlideTo(*f, threePos, kGlideSeconds);
  engine::Transform& tt = t->transform();
  engine::Handle<Level254> self(this);
  // Three gets its own tween because its arrival has to be reported; it keeps its z and takes only
  // x and y from five's home.
  engine::tween::move(tt, {fivePos.x, fivePos.y, tt.position().z}, kGlideSeconds)
      .setId(&t->gameObject())
      .onComplete([self] {
        // The level may be destroyed before the tween ends, so it is reached through the handle
        // and not through this.
        if (Level254* level = self.get()) level->Arrived();
      });
}

// Runs once, since Swap starts the tween that leads here only once. A missing kid costs only the
// change of face; the win still follows.
void Level254::Arrived() {
  PlayLevelClip(*this, happySound);
  if (engine::Image* face = SceneRefs::Need(kid, *this, "kid")) face->setSprite(kidHappySprite.name);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level254(engine::TypeRegistry& r) {
  r.type<Level254>("Level254")
      .field("happySound", &Level254::happySound)
      .field("kid", &Level254::kid)
      .field("kidHappySprite", &Level254::kidHappySprite)
      .field("five", &Level254::five)
      .field("three", &Level254::three)
      .field("fivePos", &Level254::fivePos)
      .field("threePos", &Level254::threePos)
      .field("over", &Level254::over);
}
