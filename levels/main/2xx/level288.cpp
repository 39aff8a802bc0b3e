/*
 * Makes a cup of coffee from two ingredients and has it drunk. Start hooks up the closet, the
 * kettle and three triggers; the jar and the hot kettle both lead to Pour, the full cup to Drink.
 * Pour records which ingredient arrived in two flags and, once both are set, replaces the empty
 * cup with the full one, whose trigger then matters. Object tags decide which contacts count:
 * "Player" for pouring, "Enemy" for drinking.
 */
#include "levels/main/2xx/level288.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// Into the target: the piece moves onto it and shrinks away.
engine::tween::Tweener<engine::Vec3>& SinkInto(engine::Transform& piece, const engine::Transform& target,
                                               float seconds) {
  // Both tweens run side by side for the same time. The shrinking one is returned, so a caller can
  // hang its next step on the end of the sinking.
  engine::tween::move(piece, target.position(), seconds);
  return engine::tween::scale(piece, 0, seconds);
}

}  // namespace

void Level288::Start() {
  if (ButtonExtended* closet = SceneRefs::Need(closetClosed, *this, "closetClosed"))
    closet->onPress().addListener(
        [this, closet] {
          PlayLevelClip(*this, closetSound);
          if (engine::GameObject* open = SceneRefs::Need(closetOpen, *this, "closetOpen"))
            ExtensionMethods::ReplaceWith(closet->gameObject(), *open);
          // The jar becomes active only here, so no coffee can be poured before the closet has
          // been opened.
          if (TriggerEmitter* c = SceneRefs::Need(coffee, *this, "coffee")) c->gameObject().setActive(true);
        },
        this);
  if (ButtonExtended* kettle = SceneRefs::Need(cattleOff, *this, "cattleOff"))
    kettle->onPress().addListener(
        [this, kettle] {
          // Shut at once, so that a second press during the wait does not start another one.
          kettle->interactable = false;
          PlayButtonClick();
          // The hot kettle that can be dragged replaces this one 2 s after the press.
          ExtensionMethods::WaitAndDo(this, kKettleCools, [this] {
            ButtonExtended* off = cattleOff.get();
            TriggerEmitter* on = cattleOn.get();
            if (off && on) ExtensionMethods::ReplaceWith(off->gameObject(), on->gameObject());
          });
        },
        this);
  // OnEnter hands back the emitter, or null when there is none, and the drag set-up is done only
  // for a jar that exists.
  if (TriggerEmitter* jar = LevelDrops::OnEnter(coffee, *this, "coffee", [this](engine::Collider2D& other) {
        if (TriggerEmitter* c = coffee.get(); c && LevelDrops::Tagged(other, "Player")) Pour(*c, other);
      }))
    LevelDrops::FrontOnDrag(*this, LevelDrops::ItemOf(*jar, *this));
  LevelDrops::OnEnter(cattleOn, *this, "cattleOn", [this](engine::Collider2D& other) {
    if (TriggerEmitter* k = cattleOn.get(); k && LevelDrops::Tagged(other, "Player")) Pour(*k, other);
  });
  LevelDrops::OnEnter(cupFull, *this, "cupFull", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, "Enemy")) Drink();
  });
}

void Level288::Pour(TriggerEmitter& what, engine::Collider2D& into) {
  // One pour for each ingredient: its emitter goes off before anything else happens.
  what.setEnabled(false);
  // A pulse from the earlier pour may still be scaling the cup. It carries the cup as its id and
  // is stopped here, or two tweens would set the same scale.
  engine::tween::TweenSystem::of(context()).kill(&into.gameObject());
  // Told apart by address: whatever is not the coffee counts as water.
  const bool isCoffee = &what == coffee.get();
  (isCoffee ? coffeeAdded : waterAdded) = true;
  PlayLevelClip(*this, fillSound);
  if (DraggableItem* item = LevelDrops::ItemOf(what, *this)) item->Disable();
  SinkInto(what.transform(), into.transform(), kPourSeconds);
  engine::GameObject* pulsed = &into.gameObject();
  // True on the second pour, whichever comes first. Coffee first sets coffeeAdded and pulses the
  // empty cup; the kettle then sets waterAdded, and the full cup takes over and is pulsed instead.
  if (coffeeAdded && waterAdded) {
    engine::GameObject* empty = SceneRefs::Need(cup, *this, "cup");
    TriggerEmitter* full = SceneRefs::Need(cupFull, *this, "cupFull");
    if (!empty || !full) return;
    ExtensionMethods::ReplaceWith(*empty, full->gameObject());
    pulsed = &full->gameObject();
  } else if (isCoffee) {
    pulsed = SceneRefs::Need(cup, *this, "cup");
    if (!pulsed) return;
  }
  // Two loops make one pulse: 0.5 s up to scale 2 and 0.5 s back, as long as the ingredient takes
  // to sink. The id is the object poured into, even when another one is pulsed, because Pour kills
  // by that object.
  engine::tween::scale(pulsed->transform(), kPulseTo, kPulseSeconds)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setId(&into.gameObject());
}

void Level288::Drink() {
  TriggerEmitter* full = cupFull.get();
  engine::GameObject* to = SceneRefs::Need(mouth, *this, "mouth");
  // Checked before anything is changed, so a missing mouth leaves the cup as it was.
  if (!full || !to) return;
  if (auto* kettleSound = getComponent<engine::AudioSource>()) kettleSound->stop();
  if (DraggableItem* item = LevelDrops::ItemOf(*full, *this)) item->Disable();
  // The filling pulse may still run.
  engine::tween::TweenSystem::of(context()).kill(&full->gameObject());
  // The sound, the happy face and the win wait for the cup to vanish: 1 s of sinking, then 1 s of
  // delay before the win.
  SinkInto(full->transform(), to->transform(), kPourSeconds).onComplete([this] {
    PlayLevelClip(*this, drinkSound);
    LevelDrops::Swap(faceSad, faceHappy);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
  // Keeps further contacts from starting the drink again while the cup sinks.
  full->setEnabled(false);
}

void register_level288(engine::TypeRegistry& r) {
  r.type<Level288>("Level288")
      .field("closetSound", &Level288::closetSound)
      .field("fillSound", &Level288::fillSound)
      .field("drinkSound", &Level288::drinkSound)
      .field("mouth", &Level288::mouth)
      .field("closetClosed", &Level288::closetClosed)
      .field("closetOpen", &Level288::closetOpen)
      .field("coffee", &Level288::coffee)
      .field("cattleOff", &Level288::cattleOff)
      .field("cattleOn", &Level288::cattleOn)
      .field("cup", &Level288::cup)
      .field("cupFull", &Level288::cupFull)
      .field("faceSad", &Level288::faceSad)
      .field("faceHappy", &Level288::faceHappy);
}
