/*
 * Gives fruits their numbers in tapping order and compares the result with one fixed order on
 * submit. Number hands out lastNum and moves its label onto the fruit; Submit hides the labels and
 * either wins or clears the state for another try. The fruit listeners share Number, each passing
 * its own selection by reference.
 */
#include "levels/main/1xx/level132.h"

#include <cstddef>

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level132::Start() {
  SceneRefs::OnClick(elma, *this, "elma", [this](engine::Button& b) { Number(b, elmaSel); });
  SceneRefs::OnClick(kiraz, *this, "kiraz", [this](engine::Button& b) { Number(b, kirazSel); });
  SceneRefs::OnClick(muz, *this, "muz", [this](engine::Button& b) { Number(b, muzSel); });
  SceneRefs::OnClick(uzum, *this, "uzum", [this](engine::Button& b) { Number(b, uzumSel); });
  SceneRefs::OnClick(submit, *this, "submit", [this](engine::Button& b) { Submit(b); });
}

void Level132::Number(engine::Button& fruit, int& sel) {
  // Ignores a fifth number and a second tap on the same fruit, so each number goes to one fruit.
  if (lastNum > 3 || sel != -1) return;
  sel = lastNum;
  PlayButtonClick();
  auto i = static_cast<std::size_t>(lastNum);
  // A missing label is logged, but the fruit keeps its number and the count goes on.
  if (engine::GameObject* label = i < numbers.size() ? numbers[i].get() : nullptr) {
    label->setActive(true);
    label->transform().setPosition(fruit.transform().position());
  } else {
    engine::logError("{}: scene reference 'numbers[{}]' is missing", name(), i);
  }
  ++lastNum;
}

void Level132::Submit(engine::Button& button) {
  for (const auto& n : numbers)
    if (engine::GameObject* label = n.get()) label->setActive(false);
  // Tapping elma, muz, kiraz, uzum gives muzSel 1 and kirazSel 2, which is wrong. A fruit left
  // untapped is still -1, so submitting early is wrong too.
  if (elmaSel == 0 && kirazSel == 1 && muzSel == 2 && uzumSel == 3) {
    button.setInteractable(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    return;
  }
  LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
  // Both the selections and the counter must go back: with lastNum left at 4, Number would refuse
  // every tap.
  elmaSel = kirazSel = muzSel = uzumSel = -1;
  lastNum = 0;
}

void register_level132(engine::TypeRegistry& r) {
  r.type<Level132>("Level132")
      .field("numbers", &Level132::numbers)
      .field("elma", &Level132::elma)
      .field("kiraz", &Level132::kiraz)
      .field("muz", &Level132::muz)
      .field("uzum", &Level132::uzum)
      .field("submit", &Level132::submit)
      .field("elmaSel", &Level132::elmaSel)
      .field("kirazSel", &Level132::kirazSel)
      .field("muzSel", &Level132::muzSel)
      .field("uzumSel", &Level132::uzumSel)
      .field("lastNum", &Level132::lastNum);
}
