/*
 * Compares a running total of tapped apples with the threshold of the stage now active. Progress
 * lives in two places, the count and the stage objects' own active flags, and ApplePressed reads
 * both. A wrong fruit goes through Res, which sets both back and undoes the hiding done by
 * ApplePressed.
 */
#include "levels/main/2xx/level263.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level263::Start() {
  for (ButtonExtended* apple : SceneRefs::NeedAll(apples, *this, "apples"))
    if (apple) apple->onPress().addListener([this, apple] { ApplePressed(*apple); }, this);
  for (ButtonExtended* fruit : SceneRefs::NeedAll(otherFruits, *this, "otherFruits"))
    if (fruit) fruit->onPress().addListener([this] { WrongFruit(); }, this);
  // Only logged: StageShown and ShowStage stay within the list whatever its size.
  if (stages.size() != 3) engine::logError("{}: 'stages' holds {} stages, not 3", name(), stages.size());
}

bool Level263::StageShown(std::size_t i) const {
  const engine::GameObject* stage = i < stages.size() ? stages[i].get() : nullptr;
  return stage && stage->activeSelf();
}

// Switching the others off in the same pass keeps one stage active at most, which the chain of
// tests in ApplePressed relies on.
void Level263::ShowStage(std::size_t shown) {
  for (std::size_t i = 0; i < stages.size(); ++i)
    if (engine::GameObject* stage = stages[i].get()) stage->setActive(i == shown);
}

void Level263::ApplePressed(ButtonExtended& apple) {
  PlayLevelClip(*this, ses);
  apple.gameObject().setActive(false);
  ++count;
  // The total runs on across stages: the 3rd apple opens the second stage, the 8th (3 + 5) the
  // third, and the 18th (8 + 10) wins.
  if (StageShown(0) && count == kStage1Apples) {
    ShowStage(1);
  } else if (StageShown(1) && count == kStage2Apples) {
    ShowStage(2);
  } else if (StageShown(2) && count == kAllApples) {
    // Dead before the win shows, so a late tap on a wrong fruit can't start the level over.
    for (const auto& h : otherFruits)
      if (ButtonExtended* fruit = h.get()) fruit->interactable = false;
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  }
}

void Level263::WrongFruit() {
  Res();
  LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
}

void Level263::Res() {
  count = 0;
  ShowStage(0);
  for (const auto& h : apples)
    if (ButtonExtended* apple = h.get()) apple->gameObject().setActive(true);
  for (const auto& h : otherFruits)
    if (ButtonExtended* fruit = h.get()) fruit->gameObject().setActive(true);
}

void register_level263(engine::TypeRegistry& r) {
  r.type<Level263>("Level263")
      .field("ses", &Level263::ses)
      .field("stages", &Level263::stages)
      .field("apples", &Level263::apples)
      .field("otherFruits", &Level263::otherFruits)
      .field("count", &Level263::count)
      .method("Res", &Level263::Res);
}
