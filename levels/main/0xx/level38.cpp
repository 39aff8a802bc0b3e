/*
 * Wins when btn1 and btn2 are held together, and shows the wrong effect for a lone press or for
 * the third button.
 */
#include "levels/main/0xx/level38.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level38::Start() {
  // Used by both the counter and the decoy, and copied into each, since this local is gone when a
  // press comes.
  auto wrongAt = [this](ButtonExtended& b) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject());
  };
  // A lone press gets lonePressWait, 0.25 s by default, so two fingers needn't land in the same
  // frame.
  LevelMechanisms::WirePressCounter(
      *this, {.needed = 2, .lonePressDelay = lonePressWait}, presses, gameOver, {btn1, btn2},
      [this](ButtonExtended&) {
        // The pass is chained to the effect at the first key; the second only shows.
        if (ButtonExtended* a = btn1.get()) LevelEffects::Win(LevelEffects::correctPrefab(), a->gameObject(), gameObject());
        if (ButtonExtended* b = btn2.get()) LevelEffects::Show(LevelEffects::correctPrefab(), b->gameObject(), gameObject());
      },
      wrongAt);
  // The decoy is not in the counted list, so its presses never add up to a pair.
  if (ButtonExtended* decoy = SceneRefs::Need(btn3, *this, "btn3"))
    decoy->onPress().addListener([decoy, wrongAt] { wrongAt(*decoy); }, this);
}

void register_level38(engine::TypeRegistry& r) {
  r.type<Level38>("Level38")
      .field("btn1", &Level38::btn1)
      .field("btn2", &Level38::btn2)
      .field("btn3", &Level38::btn3)
      .field("presses", &Level38::presses)
      .field("gameOver", &Level38::gameOver)
      .field("lonePressWait", &Level38::lonePressWait);
}
