/*
 * Links two drags: the walnut's, which ends in a fall and a crack, and the kernel's, which ends at
 * the bird. Trigger events on the walnut only keep walnuttouch current; the end of its drag reads
 * that flag in Dropped, and the completed fall calls Cracked. Fed listens to the kernel alone and
 * starts the win.
 */
#include "levels/main/1xx/level193.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level193::Start() {
  if (DraggableItem* nut = SceneRefs::Need(walnut, *this, "walnut")) {
    nut->DragEndedEvent.addListener([this] { Dropped(); }, this);
    if (auto* emitter = nut->getComponent<TriggerEmitter>()) {
      emitter->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& o) { if (LevelDrops::Named(o, "heighttrig")) walnuttouch = true; }, this);
      emitter->OnTriggerExit2d.addListener(
          [this](engine::Collider2D& o) { if (LevelDrops::Named(o, "heighttrig")) walnuttouch = false; }, this);
    } else {
      engine::logError("{}: the walnut has no TriggerEmitter", name());
    }
  }
  LevelDrops::OnEnter(walnutIn, *this, "walnutIn", [this](engine::Collider2D& o) { Fed(o); });
}

void Level193::Dropped() {
  DraggableItem* nut = walnut.get();
  // A nut that is switched off has already been dropped, so a later drag end does not start the
  // fall again.
  if (!walnuttouch || !nut || !nut->enabled()) return;
  // Off, not Disable(): that would end the drag again and come back here.
  nut->setEnabled(false);
  PlayLevelClip(*this, fallSound);
  engine::GameObject* ground = SceneRefs::Need(walnutEndPos, *this, "walnutEndPos");
  if (!ground) return;
  // Only y changes: the nut keeps the x at which it was let go and stops at the ground point's
  // height.
  engine::tween::moveY(nut->transform(), ground->transform().position().y, kFall)
      .setEase(engine::tween::Ease::InCubic)
      .setId(&nut->gameObject())
      .onComplete([this] { Cracked(); });
}

void Level193::Cracked() {
  DraggableItem* nut = walnut.get();
  engine::Animator* anim = nut ? nut->getComponent<engine::Animator>() : nullptr;
  if (!anim) {
    engine::logError("{}: the walnut has no animator", name());
    return;
  }
  anim->play("anim");
  // Switched off, the animator holds the crack's last frame.
  engine::Handle<engine::Animator> held(*anim);
  // The lambda holds a handle and not the raw pointer, because the nut may be destroyed during the
  // 0.5 s wait.
  ExtensionMethods::WaitAndDo(this, kCrack, [held] {
    if (engine::Animator* a = held.get()) a->setEnabled(false);
  });
}

void Level193::Fed(engine::Collider2D& other) {
  // Several contacts with the bird count once: fed_ is set at the first, and nothing here clears
  // it.
  if (fed_ || !LevelDrops::Named(other, "birdtrig")) return;
  fed_ = true;
  PlayLevelClip(*this, eatSound);
  if (TriggerEmitter* kernel = walnutIn.get()) {
    // The drag is ended while the kernel is still active; only then is it hidden as eaten.
    LevelDrops::ForceRelease(kernel->getComponent<DraggableItem>());
    kernel->gameObject().setActive(false);
  }
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level193(engine::TypeRegistry& r) {
  r.type<Level193>("Level193")
      .field("fallSound", &Level193::fallSound)
      .field("eatSound", &Level193::eatSound)
      .field("walnutIn", &Level193::walnutIn)
      .field("walnut", &Level193::walnut)
      .field("walnutEndPos", &Level193::walnutEndPos)
      .field("walnuttouch", &Level193::walnuttouch);
}
