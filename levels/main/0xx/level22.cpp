/*
 * Start gives both buttons and the fields presses and gameOver to WirePressCounter, and the
 * callback plays the sound, shows ekran and starts the timer for the win.
 */
#include "levels/main/0xx/level22.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level22::Start() {
  // needed matches the number of buttons listed, so change the two together.
  LevelMechanisms::WirePressCounter(*this, {.needed = 2}, presses, gameOver, {btn1, btn2}, [this](ButtonExtended&) {
    if (auto* source = getComponent<engine::AudioSource>()) source->play();
    if (auto* screen = SceneRefs::Need(ekran, *this, "ekran")) screen->setActive(true);
    // Scheduled outside the null checks above, so a missing sound or screen does not hold back the
    // win.
    ExtensionMethods::WaitAndDo(this, winDelay, [this] { LevelEffects::Win(corr, gameObject(), gameObject()); });
  });
}

void register_level22(engine::TypeRegistry& r) {
  r.type<Level22>("Level22")
      .field("corr", &Level22::corr)
      .field("btn1", &Level22::btn1)
      .field("btn2", &Level22::btn2)
      .field("ekran", &Level22::ekran)
      .field("presses", &Level22::presses)
      .field("gameOver", &Level22::gameOver)
      .field("winDelay", &Level22::winDelay);
}
