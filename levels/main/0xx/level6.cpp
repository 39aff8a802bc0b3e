/*
 * Hands out numbers to pictures in the order they are tapped and checks the result on submit.
 * Start gives the shared Select a reference to the tapped picture's own selection field, and
 * lastNum is the next index to give. A wrong submit clears the selections and lastNum together, so
 * the next try begins at the first badge.
 */
#include "levels/main/0xx/level6.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/log/log.h"
#include "levels/main/shared/level_effects.h"

void Level6::Start() {
  SceneRefs::OnClick(fil, *this, "fil", [this](engine::Button& b) { Select(b, filSel); });
  SceneRefs::OnClick(agac, *this, "agac", [this](engine::Button& b) { Select(b, agacSel); });
  SceneRefs::OnClick(fare, *this, "fare", [this](engine::Button& b) { Select(b, fareSel); });
  SceneRefs::OnClick(aslan, *this, "aslan", [this](engine::Button& b) { Select(b, aslanSel); });
  SceneRefs::OnClick(submit, *this, "submit", [this](engine::Button& b) { Submit(b); });
}

void Level6::Select(engine::Button& picture, int& sel) {
  // Indices run from 0 to 3, and a picture that has a number keeps it.
  if (lastNum > 3 || sel != -1) return;
  // Checked before anything is written, so a missing badge leaves the picture unnumbered and
  // lastNum unchanged.
  if (static_cast<size_t>(lastNum) >= numbers.size() || !numbers[static_cast<size_t>(lastNum)]) {
    engine::logError("{}: no number badge {}", name(), lastNum);
    return;
  }
  sel = lastNum;
  engine::GameObject* badge = numbers[static_cast<size_t>(lastNum)].get();
  badge->setActive(true);
  badge->transform().setPosition(picture.transform().position());
  ++lastNum;
}

void Level6::Submit(engine::Button& button) {
  for (auto& badge : numbers)
    if (badge) badge->setActive(false);
  // Tapping fare, aslan and fil in that order gives 0, 1 and 2. A fourth tap on agac would set
  // agacSel to 3 and make the answer wrong.
  if (fareSel == 0 && aslanSel == 1 && filSel == 2 && agacSel == -1) {
    button.setInteractable(false);
    LevelEffects::Win(correctprefab, gameObject(), gameObject());
    return;
  }
  LevelEffects::Wrong(wrongprefab, gameObject(), gameObject());
  filSel = agacSel = fareSel = aslanSel = -1;
  lastNum = 0;
}

void register_level6(engine::TypeRegistry& r) {
  r.type<Level6>("Level6")
      .field("correctprefab", &Level6::correctprefab)
      .field("wrongprefab", &Level6::wrongprefab)
      .field("numbers", &Level6::numbers)
      .field("fil", &Level6::fil)
      .field("agac", &Level6::agac)
      .field("fare", &Level6::fare)
      .field("aslan", &Level6::aslan)
      .field("submit", &Level6::submit)
      .field("filSel", &Level6::filSel)
      .field("agacSel", &Level6::agacSel)
      .field("fareSel", &Level6::fareSel)
      .field("aslanSel", &Level6::aslanSel)
      .field("lastNum", &Level6::lastNum);
}
