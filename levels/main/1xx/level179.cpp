/*
 * Links divers hand to hand and, on the parachute press, checks that the three links are complete.
 * The listeners from Start call Snap, which moves a diver into place and sets its flag. Parachute
 * reads the flags to choose between the win and the fall, and the fall ends in Res, which undoes
 * parents, positions, flags and visibility. Diver 1 may be a child of diver 2 along the way, which
 * both the fall and the reset have to allow for.
 */
#include "levels/main/1xx/level179.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// Turns an empty handle into a null object, so the diver lists keep their four positions.
engine::GameObject* ObjectOf(DraggableItem* d) { return d ? &d->gameObject() : nullptr; }

}  // namespace

void Level179::Start() {
  engine::GameObject* divers[] = {ObjectOf(guy1.get()), ObjectOf(guy2.get()), guy3.get(), ObjectOf(guy4.get())};
  pos.assign(4, {});
  for (int i = 0; i < 4; ++i)
    if (divers[i]) pos[i] = divers[i]->transform().position().xy();
  LevelDrops::OnEnter(guy1R, *this, "guy1R", [this](engine::Collider2D& other) {
    // The collider is recognised by its object's name, so renaming guy2L in the scene breaks the
    // link. The flag stops a repeated contact from snapping twice.
    if (!LevelDrops::Named(other, "guy2L") || guy1Snapped) return;
    Snap(guy1Snapped, guy1.get(), *guy1R.get(), other);
    DraggableItem* one = guy1.get();
    DraggableItem* two = guy2.get();
    // Diver 1 now hangs on diver 2, so dragging or snapping diver 2 carries both. The world
    // position is kept.
    if (one && two) one->gameObject().setParent(&two->gameObject(), true);
    if (engine::GameObject* phase = guy2Phase2.get()) phase->setActive(true);
  });
  LevelDrops::OnEnter(guy2R, *this, "guy2R", [this](engine::Collider2D& other) {
    if (!LevelDrops::Named(other, "guy3L") || guy2Snapped) return;
    Snap(guy2Snapped, guy2.get(), *guy2R.get(), other);
  });
  LevelDrops::OnEnter(guy4L, *this, "guy4L", [this](engine::Collider2D& other) {
    if (!LevelDrops::Named(other, "guy3R") || guy4Snapped) return;
    Snap(guy4Snapped, guy4.get(), *guy4L.get(), other);
  });
  if (ButtonExtended* chute = SceneRefs::Need(parashuthe, *this, "parashuthè"))
    chute->onPress().addListener([this, chute] { Parachute(*chute); }, this);
}

void Level179::Snap(bool& flag, DraggableItem* diver, const TriggerEmitter& hand, const engine::Collider2D& other) {
  PlayLevelClip(*this, snapSound);
  // Set before the null check, so a link counts even when the diver's handle is empty.
  flag = true;
  if (!diver) return;
  diver->setEnabled(false);
  engine::Transform& t = diver->transform();
  // The diver moves by the gap between the hands, not onto the other hand. A hand at (100, 50)
  // meeting one at (130, 40) shifts the diver by (30, -10); z is left alone.
  const engine::Vec3 shift = other.transform().position() - hand.transform().position();
  t.setPosition(t.position() + engine::Vec3{shift.x, shift.y, 0});
}

void Level179::Parachute(ButtonExtended& chute) {
  chute.interactable = false;
  if (guy1Snapped && guy2Snapped && guy4Snapped) {
    for (engine::GameObject* g : {ObjectOf(guy1.get()), ObjectOf(guy2.get()), guy3.get(), ObjectOf(guy4.get())})
      if (g) g->setActive(false);
    if (engine::GameObject* a = all.get()) a->setActive(true);
    PlayLevelClip(*this, winSound);
    LevelEffects::WinAfter(*this, kWinDelay);
    return;
  }
  // The middle diver is swapped for the picture of him alone under the parachute, whichever links
  // were made.
  if (engine::GameObject* middle = guy3.get()) middle->setActive(false);
  if (engine::GameObject* s = solo.get()) s->setActive(true);
  for (DraggableItem* d : {guy1.get(), guy2.get(), guy4.get()})
    if (d) d->setEnabled(false);
  PlayLevelClip(*this, fallSound);
  if (!guy4Snapped && guy4.get()) Fall(guy4.get()->gameObject());
  if (!guy2Snapped && guy2.get()) Fall(guy2.get()->gameObject());
  // Diver 1 reaches the middle only through diver 2, so he falls when either link is missing. If 1
  // holds 2 but 2 is free, both fall.
  if ((!guy1Snapped || !guy2Snapped) && guy1.get() && guy2.get()) {
    engine::GameObject& one = guy1.get()->gameObject();
    // Taken out of diver 2 first; as a child he would add diver 2's fall to his own and drop twice
    // as fast.
    one.setParent(guy2.get()->gameObject().parent(), true);
    Fall(one);
  }
  LevelEffects::WrongAfter(*this, kResetDelay, [this] { Res(); });
}

void Level179::Fall(engine::GameObject& diver) {
  // At the default 300 units a second the 3000 down take 10 seconds, longer than kResetDelay, so
  // Res has to kill the tween. The falls share the level object as id, and one kill ends them all.
  engine::tween::anchorPosY(diver.transform(), kFall, fallSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(&gameObject());
}

void Level179::Res() {
  if (ButtonExtended* chute = parashuthe.get()) chute->interactable = true;
  // Must come before the divers are placed, or a running fall would carry them off again.
  engine::tween::TweenSystem::of(context()).kill(&gameObject());
  DraggableItem* one = guy1.get();
  DraggableItem* two = guy2.get();
  // Diver 1 is placed before diver 2, so he must be detached by then; otherwise moving diver 2
  // would shift him from his start.
  if (one && two) one->gameObject().setParent(two->gameObject().parent(), true);
  engine::GameObject* divers[] = {ObjectOf(one), ObjectOf(two), guy3.get(), ObjectOf(guy4.get())};
  for (std::size_t i = 0; i < 4 && i < pos.size(); ++i)
    if (divers[i]) LevelDrops::PutAt(divers[i]->transform(), pos[i]);
  for (DraggableItem* d : {one, two, guy4.get()}) {
    // Drags are dropped before dragging is enabled again, so no diver comes back still held.
    LevelDrops::ForceRelease(d);
    if (d) d->setEnabled(true);
  }
  if (engine::GameObject* phase = guy2Phase2.get()) phase->setActive(false);
  if (engine::GameObject* s = solo.get()) s->setActive(false);
  if (engine::GameObject* middle = guy3.get()) middle->setActive(true);
  // Cleared so that the hands can link again on the next try.
  guy1Snapped = guy2Snapped = guy4Snapped = false;
}

void register_level179(engine::TypeRegistry& r) {
  r.type<Level179>("Level179")
      .field("winSound", &Level179::winSound)
      .field("fallSound", &Level179::fallSound)
      .field("snapSound", &Level179::snapSound)
      .field("fallSpeed", &Level179::fallSpeed)
      .field("parashuthè", &Level179::parashuthe)
      .field("solo", &Level179::solo)
      .field("all", &Level179::all)
      .field("guy1R", &Level179::guy1R)
      .field("guy2R", &Level179::guy2R)
      .field("guy4L", &Level179::guy4L)
      .field("guy1", &Level179::guy1)
      .field("guy2", &Level179::guy2)
      .field("guy3", &Level179::guy3)
      .field("guy2Phase2", &Level179::guy2Phase2)
      .field("guy4", &Level179::guy4)
      .field("guy1Snapped", &Level179::guy1Snapped)
      .field("guy2Snapped", &Level179::guy2Snapped)
      .field("guy4Snapped", &Level179::guy4Snapped)
      .field("pos", &Level179::pos)
      .method("Res", &Level179::Res);
}
