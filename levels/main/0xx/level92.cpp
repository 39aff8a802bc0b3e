/*
 * Judges taps on number buttons, with one button whose verdict depends on how the phone is held.
 * Update copies the orientation into or_ and the click handler only reads that copy.
 */
#include "levels/main/0xx/level92.h"

#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level92::Start() {
  for (const auto& number : buttons)
    SceneRefs::OnClick(number, *this, "buttons", [this](engine::Button& b) {
      LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject());
    });
  SceneRefs::OnClick(_8, *this, "_8", [this](engine::Button& eight) {
    if (or_ == LevelMechanisms::kLandscapeLeft || or_ == LevelMechanisms::kLandscapeRight) {
      // Switched off before the win, so a second tap on the 8 cannot win again.
      eight.setInteractable(false);
      LevelEffects::Win(LevelEffects::correctPrefab(), eight.gameObject(), gameObject());
    } else {
      LevelEffects::Wrong(LevelEffects::wrongPrefab(), eight.gameObject(), gameObject());
    }
  });
}

void Level92::Update() { or_ = GameManager::orientation(); }

void register_level92(engine::TypeRegistry& r) {
  // The word or is an operator in C++, so the member needs the underscore while the field name
  // does not.
  r.type<Level92>("Level92").field("buttons", &Level92::buttons).field("_8", &Level92::_8).field("or", &Level92::or_);
}
