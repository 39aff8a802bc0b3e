/*
 * Hands three buttons and the level's press state to the shared press counter, with one handler
 * for success and one for a wrong press. Success stops the level's sound at once and shows the win
 * after winDelay; a wrong press shows its effect at the button concerned.
 */
#include "levels/main/0xx/level48.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level48::Start() {
  // needed equals the number of buttons in the list, so the two have to change together.
  // lonePressWait is handed over as the delay for a press on its own.
  LevelMechanisms::WirePressCounter(
      *this, {.needed = 3, .lonePressDelay = lonePressWait}, presses, gameOver, {btn1, btn2, btn3},
      [this](ButtonExtended&) {
        if (auto* source = getComponent<engine::AudioSource>()) source->stop();
        ExtensionMethods::WaitAndDo(
            this, winDelay, [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
      },
      [this](ButtonExtended& b) { LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject()); });
}

void register_level48(engine::TypeRegistry& r) {
  r.type<Level48>("Level48")
      .field("btn1", &Level48::btn1)
      .field("btn2", &Level48::btn2)
      .field("btn3", &Level48::btn3)
      .field("presses", &Level48::presses)
      .field("gameOver", &Level48::gameOver)
      .field("lonePressWait", &Level48::lonePressWait)
      .field("winDelay", &Level48::winDelay);
}
