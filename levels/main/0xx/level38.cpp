#include "levels/main/0xx/level38.h"

#include "core/components/button_extended.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"
#include "levels/main/shared/scene_refs.h"

void Level38::Start() {
  ButtonExtended* b1 = SceneRefs::Need(btn1, *this, "btn1");
  ButtonExtended* b2 = SceneRefs::Need(btn2, *this, "btn2");
  auto win = [this] {
    ButtonExtended* a = btn1.get();
    ButtonExtended* b = btn2.get();
    if (a) LevelEffects::Win(LevelEffects::correctPrefab(), a->gameObject(), gameObject());
    if (b) LevelEffects::Show(LevelEffects::correctPrefab(), b->gameObject(), gameObject());
  };
  for (ButtonExtended* b : {b1, b2}) {
    if (!b) continue;
    LevelMechanisms::CountPresses(*this, *b, presses, gameOver, 2, win, [this, b] {
      LevelMechanisms::WrongUnlessSet(*this, gameOver, b->gameObject(), lonePressWait);
    });
  }
  if (ButtonExtended* decoy = SceneRefs::Need(btn3, *this, "btn3"))
    decoy->onPress().addListener(
        [this, decoy] { LevelEffects::Wrong(LevelEffects::wrongPrefab(), decoy->gameObject(), gameObject()); }, this);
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
