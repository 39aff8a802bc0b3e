/*
 * Keeps three counters that buttons raise and a reset button clears, and wins on one exact set of
 * values. A counter click changes its count, shows it and then calls IsWin, so the check sees the
 * new value.
 */
#include "levels/main/0xx/level95.h"

#include <string>

#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level95::Start() {
  SceneRefs::OnClick(green, *this, "green", [this](engine::Button&) {
    PlayButtonClick();
    ++greenCount;
    Show(greenText, "greenText", greenCount);
    IsWin();
  });
  SceneRefs::OnClick(blue, *this, "blue", [this](engine::Button&) {
    PlayButtonClick();
    // The count runs 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, so 12 takes ten presses; 6 and 7 never show.
    blueCount = blueCount == 5 ? 8 : blueCount + 1;
    Show(blueText, "blueText", blueCount);
    IsWin();
  });
  SceneRefs::OnClick(red, *this, "red", [this](engine::Button&) {
    PlayButtonClick();
    ++redCount;
    Show(redText, "redText", redCount);
    IsWin();
  });
  SceneRefs::OnClick(reset, *this, "reset", [this](engine::Button&) {
    PlayButtonClick();
    // No IsWin call follows here, as three zeros cannot match.
    greenCount = blueCount = redCount = 0;
    Show(greenText, "greenText", 0);
    Show(blueText, "blueText", 0);
    Show(redText, "redText", 0);
  });
}

void Level95::IsWin() {
  // The match is exact: a fourth press on green gives 4, and since presses only raise a count, the
  // reset is the way back to 3.
  if (greenCount != 3 || blueCount != 12 || redCount != 5) return;
  // Reset is switched off too, so the winning counts stay on screen and no further click can win
  // again.
  for (const auto* b : {&green, &blue, &red, &reset})
    if (engine::Button* button = b->get()) button->setInteractable(false);
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void Level95::Show(const engine::Handle<engine::Label>& text, const char* field, int value) {
  if (auto* label = SceneRefs::Need(text, *this, field)) Strings::SetPlainText(*label, std::to_string(value));
}

void register_level95(engine::TypeRegistry& r) {
  r.type<Level95>("Level95")
      .field("green", &Level95::green)
      .field("blue", &Level95::blue)
      .field("red", &Level95::red)
      .field("reset", &Level95::reset)
      .field("greenText", &Level95::greenText)
      .field("blueText", &Level95::blueText)
      .field("redText", &Level95::redText)
      .field("greenCount", &Level95::greenCount)
      .field("blueCount", &Level95::blueCount)
      .field("redCount", &Level95::redCount);
}
