/*
 * Records the order in which the buttons are tapped and compares it with kOrder when submit is
 * pressed. Mark gives the tapped button the next position and moves that position's marker onto
 * it; Check hides the markers, then either wins or clears the record for another try. sel and
 * lastNum carry the state between the two, and have to be reset together.
 */
#include "levels/main/0xx/level42.h"

#include <algorithm>

#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_texts.h"

void Level42::Start() {
  // One slot per button, so the index captured by each click handler is also the index into sel.
  sel.assign(buttons.size(), -1);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    SceneRefs::OnClick(buttons[i], *this, "buttons", [this, i](engine::Button&) { Mark(i); });
  SceneRefs::OnClick(submit, *this, "submit", [this](engine::Button&) { Check(); });
}

void Level42::Mark(std::size_t i) {
  if (auto* q = SceneRefs::Need(question, *this, "question")) LevelTexts::Set(*q, "custom1_");
  // A tap past the last position or on a button already numbered changes no order. The cast turns
  // a negative lastNum into a huge value, which is refused as well.
  if (static_cast<std::size_t>(lastNum) >= buttons.size() || i >= sel.size() || sel[i] != -1) return;
  const auto k = static_cast<std::size_t>(lastNum);
  engine::GameObject* marker = k < numbers.size() ? numbers[k].get() : nullptr;
  engine::Button* button = buttons[i].get();
  if (!marker || !button) {
    engine::logError("{}: no marker {} for button {}", name(), k, i);
    return;
  }
  // Recorded after both handles are checked, so a failed tap uses up no position.
  sel[i] = lastNum;
  marker->setActive(true);
  marker->transform().setPosition(button->transform().position());
  ++lastNum;
}

void Level42::Check() {
  for (auto& marker : numbers)
    if (auto* m = marker.get()) m->setActive(false);
  // With kOrder {1, 2, 5, 4, 0, 3, 6} the winning taps are buttons 4, 0, 1, 5, 3, 2, 6 by index.
  // An untapped button still holds -1 and fails, and so does a sel whose length isn't seven.
  if (std::equal(sel.begin(), sel.end(), kOrder.begin(), kOrder.end())) {
    if (auto* s = submit.get()) s->setInteractable(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    return;
  }
  if (auto* q = SceneRefs::Need(question, *this, "question")) LevelTexts::Set(*q, "question_");
  LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
  std::fill(sel.begin(), sel.end(), -1);
  lastNum = 0;
}

void Level42_LevelNum::Start() {
  if (auto* text = LevelTexts::OwnText(*this, "the level's number")) text->setText(LevelTexts::Number());
}

void register_level42(engine::TypeRegistry& r) {
  r.type<Level42>("Level42")
      .field("question", &Level42::question)
      .field("numbers", &Level42::numbers)
      .field("buttons", &Level42::buttons)
      .field("submit", &Level42::submit)
      .field("sel", &Level42::sel)
      .field("lastNum", &Level42::lastNum);
  r.type<Level42_LevelNum>("Level42_LevelNum");
}
