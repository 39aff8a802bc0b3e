/*
 * Counts the spots pressed and wins when the count reaches the length of the buttons list. Start
 * hooks up each spot, and Found handles every press from then on.
 */
#include "levels/main/2xx/level266.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level266::Start() {
  for (engine::GameObject* animal : SceneRefs::NeedAll(animals, *this, "animals"))
    if (animal) LevelMechanisms::Bob(*this, animal->transform(), *animal, kBob, kBobSeconds);  // id: its transform
  for (ButtonExtended* spot : SceneRefs::NeedAll(buttons, *this, "buttons"))
    if (spot) spot->onPress().addListener([this, spot] { Found(*spot); }, this);
}

void Level266::Found(ButtonExtended& spot) {
  // Switched off before counting, so no spot counts twice and count equals the number of different
  // spots found.
  spot.interactable = false;
  AudioManager::PlaySnap();
  // A spot without a child is logged but still counts, so the level can be finished.
  if (spot.gameObject().childCount() > 0)
    spot.gameObject().child(0)->setActive(true);
  else
    engine::logError("{}: spot '{}' has no mark", name(), spot.gameObject().name());
  ++count;
  // Measured against the whole list, empty entries included: with five entries, the fifth find
  // wins.
  if (count == static_cast<int>(buttons.size()))
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level266(engine::TypeRegistry& r) {
  r.type<Level266>("Level266")
      .field("buttons", &Level266::buttons)
      .field("animals", &Level266::animals)
      .field("count", &Level266::count);
}
