/*
 * Runs a quiz in which a button's index in buttons decides what its press does. Index 0 opens
 * stage 1, index 5 opens stage 2 and index 6 wins; the other indices go to Wrong, which returns to
 * stage 0. No progress is kept beyond the active stage and the question text, so going back is
 * just another ShowStage call.
 */
#include "levels/main/0xx/level79.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/level_texts.h"

void Level79::Start() {
  // Start sets the first question but doesn't touch the stages, so the scene must begin with stage
  // 0 as the active one.
  if (auto* q = SceneRefs::Need(questionField, *this, "questionField")) LevelTexts::Set(*q, "custom1_");
  // A wrong count is logged and the wiring still runs over the real list: a tenth button, index 9,
  // would become one more wrong answer.
  if (buttons.size() != kButtons || stages.size() != kStages)
    engine::logError("{}: needs {} buttons and {} stages, has {} and {}", name(), kButtons, kStages, buttons.size(),
                     stages.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (i == kFirst)
      SceneRefs::OnClick(buttons[i], *this, "buttons", [this](engine::Button&) {
        PlayButtonClick();
        ShowStage(1, "custom2_");
      });
    else if (i == kSecond)
      SceneRefs::OnClick(buttons[i], *this, "buttons", [this](engine::Button&) {
        PlayButtonClick();
        ShowStage(2, "custom3_");
      });
    else if (i == kThird)
      SceneRefs::OnClick(buttons[i], *this, "buttons", [this](engine::Button& b) { Win(b); });
    else
      SceneRefs::OnClick(buttons[i], *this, "buttons", [this](engine::Button& b) { Wrong(b.gameObject()); });
  }
}

void Level79::ShowStage(std::size_t stage, const char* questionPrefix) {
  // With three stages, a stage of 1 turns 0 and 2 off and 1 on.
  for (std::size_t i = 0; i < stages.size(); ++i)
    if (auto* s = stages[i].get()) s->setActive(i == stage);
  if (auto* q = SceneRefs::Need(questionField, *this, "questionField")) LevelTexts::Set(*q, questionPrefix);
}

void Level79::Win(engine::Button& last) {
  PlayButtonClick();
  // Locks the winning button 6 together with 7 and 8, so a press on one of these can't follow the
  // win with a second win or a reset.
  for (std::size_t i : {std::size_t{8}, std::size_t{7}, kThird})
    if (i < buttons.size())
      if (auto* b = buttons[i].get()) b->setInteractable(false);
  LevelEffects::Win(LevelEffects::correctPrefab(), last.gameObject(), gameObject());
}

void Level79::Wrong(engine::GameObject& sender) {
  PlayButtonClick();
  if (auto* parent = gameObject().parent()) {
    if (auto* effect = LevelEffects::Show(LevelEffects::wrongPrefab(), sender, *parent)) effect->SetTime(kWrongSeconds);
  } else {
    engine::logError("{}: no parent for the wrong effect", name());
  }
  // Reached even when no effect could be shown, so a wrong press still resets the quiz.
  ShowStage(0, "custom1_");
}

void register_level79(engine::TypeRegistry& r) {
  r.type<Level79>("Level79")
      .field("questionField", &Level79::questionField)
      .field("buttons", &Level79::buttons)
      .field("stages", &Level79::stages);
  r.type<Level79_Items>("Level79_Items");
}
