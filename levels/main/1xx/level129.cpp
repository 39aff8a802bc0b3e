/*
 * Turns two mirrors in steps and checks their steps when the flashlight is pressed. Each mirror
 * button passes its own state counter to Turn, and FlashPressed compares both counters with the
 * accepted steps. A right press locks the buttons and enables the animator, whose clip calls the
 * two audio methods while the delayed win is waiting.
 */
#include "levels/main/1xx/level129.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

// No rotation is applied here, so the scene must show each mirror at its state times 45 degrees;
// otherwise the first tap makes it jump.
void Level129::Start() {
  if (ButtonExtended* m = SceneRefs::Need(mirror1, *this, "mirror1"))
    m->onPress().addListener([this, h = engine::Handle<ButtonExtended>(m)] {
      if (ButtonExtended* b = h.get()) Turn(*b, mirror1State);
    }, this);
  if (ButtonExtended* m = SceneRefs::Need(mirror2, *this, "mirror2"))
    m->onPress().addListener([this, h = engine::Handle<ButtonExtended>(m)] {
      if (ButtonExtended* b = h.get()) Turn(*b, mirror2State);
    }, this);
  if (ButtonExtended* f = SceneRefs::Need(flash, *this, "flash")) f->onPress().addListener([this] { FlashPressed(); }, this);
}

void Level129::Turn(ButtonExtended& mirror, int& state) {
  AudioManager::PlaySnap();
  // Step 7 wraps to 0, which keeps the angle between 0 and 315 degrees.
  state = (state + 1) % kSteps;
  mirror.transform().setLocalEulerAngles({0, 0, static_cast<float>(state) * kStepDegrees});
}

void Level129::FlashPressed() {
  ButtonExtended* light = flash.get();
  if (!light) return;
  // The two accepted steps of a mirror lie four apart, a half turn: 3 and 7 are 135 and 315
  // degrees, 1 and 5 are 45 and 225. From the default states, three taps on each mirror are
  // enough: 0 becomes 3 and 2 becomes 5.
  bool first = mirror1State == 3 || mirror1State == 7;
  bool second = mirror2State == 1 || mirror2State == 5;
  if (!first || !second) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), light->gameObject(), gameObject());
    return;
  }
  // With all three disabled, the mirrors keep their angles and the flashlight cannot start a
  // second win during the 4.5 s wait.
  for (const auto* h : {&flash, &mirror1, &mirror2})
    if (ButtonExtended* b = h->get()) b->setEnabled(false);
  if (auto* beam = getComponent<engine::Animator>())
    beam->setEnabled(true);
  else
    engine::logError("{}: no animator on {} for the beam", name(), gameObject().name());
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void Level129::PlayAudio() { PlayLevelClip(*this, isikSes); }

void Level129::PlayLaughAudio() {
  if (cocukGulmeSesi.empty()) return;
  ExtensionMethods::Play(engine::AudioSystem::of(context()).clip(cocukGulmeSesi.name), false);
}

void register_level129(engine::TypeRegistry& r) {
  r.type<Level129>("Level129")
      .field("flash", &Level129::flash)
      .field("mirror1", &Level129::mirror1)
      .field("mirror2", &Level129::mirror2)
      .field("isikSes", &Level129::isikSes)
      .field("cocukGulmeSesi", &Level129::cocukGulmeSesi)
      .field("mirror1State", &Level129::mirror1State)
      .field("mirror2State", &Level129::mirror2State)
      .method("PlayAudio", &Level129::PlayAudio)
      .method("PlayLaughAudio", &Level129::PlayLaughAudio);
}
