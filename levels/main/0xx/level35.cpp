/*
 * Wins when two buttons are held together, with presses and gameOver kept for the shared press
 * counter.
 */
#include "levels/main/0xx/level35.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level35::Start() {
  // The click is wired apart from the counter and to btn1 alone.
  if (auto* first = SceneRefs::Need(btn1, *this, "btn1")) first->onPress().addListener([] { PlayButtonClick(); }, this);
  // No wrong callback is passed, so a single finger brings no wrong effect from here.
  LevelMechanisms::WirePressCounter(*this, {.needed = 2}, presses, gameOver, {btn1, btn2}, [this](ButtonExtended&) {
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

void register_level35(engine::TypeRegistry& r) {
  r.type<Level35>("Level35")
      .field("btn1", &Level35::btn1)
      .field("btn2", &Level35::btn2)
      .field("presses", &Level35::presses)
      .field("gameOver", &Level35::gameOver);
}
