/*
 * Drives a car off to one side when go is pressed, with the side and the outcome set by whether
 * the lever has touched its slot. Slot locks the lever in place and sets isKolRight; Go locks
 * lever and button, starts the drive and picks win or wrong from that flag. After a wrong drive
 * Res undoes the locks and puts car and lever back.
 */
#include "levels/main/1xx/level192.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level192::Start() {
  pos.assign(2, {});
  if (engine::GameObject* c = SceneRefs::Need(car, *this, "car")) pos[0] = c->transform().position().xy();
  if (TriggerEmitter* k = LevelDrops::OnEnter(kol, *this, "kol", [this](engine::Collider2D& o) { Slot(o); }))
    pos[1] = k->transform().position().xy();
  SceneRefs::OnClick(btnGo, *this, "btnGo", [this](engine::Button& go) { Go(go); });
}

DraggableItem* Level192::Lever() const {
  TriggerEmitter* k = kol.get();
  return k ? LevelDrops::ItemOf(*k, *this) : nullptr;
}

void Level192::Slot(engine::Collider2D& slot) {
  DraggableItem* lever = Lever();
  // Switched off, the lever is in its slot or the car is driving: a contact
  // that comes in the step after go must not turn a drive forward into a win.
  if (lever && !lever->enabled()) return;
  // The drag ends before the lever is moved, so that the pointer does not pull it off the slot
  // again.
  LevelDrops::ForceRelease(lever);
  if (lever) lever->setEnabled(false);
  if (TriggerEmitter* k = kol.get()) LevelDrops::PutAt(k->transform(), slot.transform().position().xy());
  isKolRight = true;
  AudioManager::PlaySnap();
}

void Level192::Go(engine::Button& go) {
  // Stays off until Res, so one press gives one drive and one outcome.
  go.setInteractable(false);
  DraggableItem* lever = Lever();
  LevelDrops::ForceRelease(lever);
  if (lever) lever->setEnabled(false);
  // Being speed based, the tween takes kSpeed as units per second: in the 2.5 s of kDecide the car
  // covers about 1500 units.
  if (engine::GameObject* c = car.get())
    engine::tween::anchorPosX(c->transform(), isKolRight ? -kDrive : kDrive, kSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(c);
  PlayLevelClip(*this, carSound);
  // The lever cannot move while the car drives, so the choice is made now.
  if (isKolRight)
    LevelEffects::WinAfter(*this, kDecide);
  else
    LevelEffects::WrongAfter(*this, kDecide, [this] { Res(); });
}

// Go hands this on only when isKolRight is false, so the flag needs no reset here.
void Level192::Res() {
  DraggableItem* lever = Lever();
  if (lever) lever->setEnabled(true);
  if (engine::GameObject* c = car.get()) {
    // The drive can outlast kDecide, and a live tween would pull the car away from its start
    // again.
    engine::tween::TweenSystem::of(context()).kill(c);
    LevelDrops::PutAt(c->transform(), pos[0]);
  }
  if (TriggerEmitter* k = kol.get()) LevelDrops::PutAt(k->transform(), pos[1]);
  if (engine::Button* go = btnGo.get()) go->setInteractable(true);
}

void register_level192(engine::TypeRegistry& r) {
  r.type<Level192>("Level192")
      .field("carSound", &Level192::carSound)
      .field("car", &Level192::car)
      .field("kol", &Level192::kol)
      .field("btnGo", &Level192::btnGo)
      .field("pos", &Level192::pos)
      .field("isKolRight", &Level192::isKolRight)
      .method("Res", &Level192::Res);
}
