/*
 * Each blue tap lowers count, redraws the question and removes the tapped button, and the win
 * comes at zero. The red button only makes the click sound.
 */
#include "levels/main/0xx/level20.h"

#include <string>

#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level20::Start() {
  ShowQuestion();
  for (auto& h : blueButtons) SceneRefs::OnClick(h, *this, "blueButtons", [this](engine::Button& b) { Blue(b); });
  SceneRefs::OnClick(redButton, *this, "redButton", [](engine::Button&) { PlayButtonClick(); });
}

void Level20::Blue(engine::Button& b) {
  // The count never goes below zero: taps after the win are only clicks.
  PlayButtonClick();
  if (count <= 0) return;
  // Lowered before ShowQuestion, which prints the current value: with count at 6, the first tap
  // shows 5.
  --count;
  ShowQuestion();
  // Each button counts once, so the scene needs at least count blue buttons. The win below is
  // shown at the level's own object, as the tapped button is on its way out.
  context().destroy(b.gameObject());
  if (count == 0) LevelEffects::Win(corr, gameObject(), gameObject());
}

void Level20::ShowQuestion() {
  if (auto* q = SceneRefs::Need(question, *this, "question"))
    Strings::SetText(*q, LevelEffects::QuestionText(std::to_string(count)));
}

void register_level20(engine::TypeRegistry& r) {
  r.type<Level20>("Level20")
      .field("corr", &Level20::corr)
      .field("question", &Level20::question)
      .field("blueButtons", &Level20::blueButtons)
      .field("redButton", &Level20::redButton)
      .field("count", &Level20::count);
}
