/*
 * Keeps a horn sounding until the driver is woken, then sends both cars away. Start wires the
 * button to WakeUp and begins the horn, which reschedules itself for as long as sleepFX is active.
 * WakeUp hides sleepFX, which ends that chain, locks the button and the street's dragging, and a
 * moment later DriveOff starts the cars and schedules the win.
 */
#include "levels/main/2xx/level297.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level297::Start() {
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { WakeUp(); }, this);
  PlayHorn();
}

void Level297::PlayHorn() {
  PlayLevelClip(*this, hornSound);
  ExtensionMethods::WaitAndDo(this, kHornEvery, [this] {
    engine::GameObject* fx = sleepFX.get();
    // Checked when the wait runs out, so a wait still pending when the driver wakes ends without
    // another horn.
    if (fx && fx->activeSelf()) PlayHorn();
  });
}

void Level297::WakeUp() {
  if (ButtonExtended* b = btn.get()) b->interactable = false;
  if (engine::Image* y = SceneRefs::Need(carYellow, *this, "carYellow")) y->setSprite(car2.name);
  PlayLevelClip(*this, wakeUpSound);
  if (engine::GameObject* fx = SceneRefs::Need(sleepFX, *this, "sleepFX")) fx->setActive(false);
  if (DraggableItem* d = SceneRefs::Need(sceneDrag, *this, "sceneDrag")) d->Disable();
  ExtensionMethods::WaitAndDo(this, kDriveAfter, [this] { DriveOff(); });
}

void Level297::DriveOff() {
  if (auto* engines = getComponent<engine::AudioSource>()) engines->play();
  engine::Image* red = SceneRefs::Need(carRed, *this, "carRed");
  if (red) red->setSprite(car3.name);
  if (engine::Image* yellow = carYellow.get()) Leave(*yellow, 0);
  // The red car starts 0.15 s after the yellow one, so the two do not move as one block.
  if (red) Leave(*red, kRedDelay);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void Level297::Leave(engine::Image& car, float delay) {
  engine::Transform& t = car.transform();
  // Relative and endless: a car at y scale 1 swings between 1 and 1.1, one way in 0.25 s, for as
  // long as it drives.
  engine::tween::scaleY(t, kBob, kBobSeconds)
      .setRelative()
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setDelay(delay);
  // kAway is a target x, not a distance. From x = 0 at speed 300 the trip would take about 16.7 s,
  // so the win, 2 s after DriveOff, comes while the cars are still moving.
  engine::tween::anchorPosX(t, kAway, speed).setSpeedBased().setDelay(delay);
}

void register_level297(engine::TypeRegistry& r) {
  r.type<Level297>("Level297")
      .field("hornSound", &Level297::hornSound)
      .field("wakeUpSound", &Level297::wakeUpSound)
      .field("speed", &Level297::speed)
      .field("sleepFX", &Level297::sleepFX)
      .field("carYellow", &Level297::carYellow)
      .field("carRed", &Level297::carRed)
      .field("car2", &Level297::car2)
      .field("car3", &Level297::car3)
      .field("btn", &Level297::btn)
      .field("sceneDrag", &Level297::sceneDrag);
}
