/*
 * Turns the press state and the pointer's movement into a single win. The press listeners only set
 * glass1Pressing and clear glass1Timer; Update, run each frame, hands that timer to
 * LevelMechanisms::Rub and calls Smile when it returns true. Smile sets over first, and Update
 * returns at once from then on, so a later press or rub changes nothing on screen.
 */
#include "levels/main/1xx/level110.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level110::Start() {
  ButtonExtended* baby = SceneRefs::Need(glass1Btn, *this, "glass1Btn");
  if (!baby) return;
  baby->onPress().addListener([this] { glass1Pressing = true; }, this);
  baby->onRelease().addListener(
      [this] {
        glass1Timer = 0;
        glass1Pressing = false;
      },
      this);
}

void Level110::Update() {
  if (over) return;
  const engine::Vec2 p = LevelMechanisms::PointerPixels();
  // The press is tested before Rub is called, so moving the pointer without pressing the baby does
  // not reach the timer.
  if (!glass1Done && glass1Pressing &&
      LevelMechanisms::Rub(p, lastMousePos, mousePosThreshold, glass1Timer, timerMax)) {
    glass1Done = true;
    Smile();
  }
  // Stored on unpressed frames too, so the first pressed frame measures from the frame before it
  // and not from where the last rub ended.
  lastMousePos = p;
}

void Level110::Smile() {
  over = true;
  if (auto* baby = SceneRefs::Need(bebe, *this, "bebe")) baby->setSprite(bebeSmile.name);
  if (auto* source = getComponent<engine::AudioSource>()) {
    // The source may be looping the crying; the loop is switched off first so that the smile clip
    // is not repeated.
    source->setLoop(false);
    PlayClipOn(source, smileSound);
  }
  if (auto* tears = SceneRefs::Need(gozyasi, *this, "gozyasi")) tears->setActive(false);
  if (auto* wind = SceneRefs::Need(gaz, *this, "gaz")) wind->setActive(true);
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level110(engine::TypeRegistry& r) {
  r.type<Level110>("Level110")
      .field("glass1Btn", &Level110::glass1Btn)
      .field("bebe", &Level110::bebe)
      .field("gozyasi", &Level110::gozyasi)
      .field("bebeSmile", &Level110::bebeSmile)
      .field("gaz", &Level110::gaz)
      .field("smileSound", &Level110::smileSound)
      .field("glass1Pressing", &Level110::glass1Pressing)
      .field("glass1Done", &Level110::glass1Done)
      .field("glass1Timer", &Level110::glass1Timer)
      .field("mousePosThreshold", &Level110::mousePosThreshold)
      .field("lastMousePos", &Level110::lastMousePos)
      .field("timerMax", &Level110::timerMax)
      .field("over", &Level110::over);
}
