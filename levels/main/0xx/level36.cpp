/*
 * Runs a counter whose right answer is kAnswer, and a reveal animation played when the phone is
 * turned upside down. The two paths are independent: isCompleted belongs to the answer and over to
 * the reveal, so the right count wins even if the phone was never turned.
 */
#include "levels/main/0xx/level36.h"

#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level36::Start() {
  LevelMechanisms::WireCounter(*this, currentCount, inputField, plusButton, minusButton, submitButton,
                               [this](engine::Button& submit, int count) {
                                 engine::Label* field = inputField.get();
                                 // The label is where both effects appear, so without it a submit
                                 // does nothing and isCompleted stays false.
                                 if (!field) return;
                                 // A first 10 wins, a repeated 10 matches neither branch and
                                 // passes silently, and any other count, such as 9, shows the
                                 // wrong effect.
                                 if (count == kAnswer && !isCompleted) {
                                   isCompleted = true;
                                   submit.setInteractable(false);
                                   LevelEffects::Win(LevelEffects::correctPrefab(), field->gameObject(), gameObject());
                                 } else if (count != kAnswer) {
                                   LevelEffects::Wrong(LevelEffects::wrongPrefab(), field->gameObject(), gameObject());
                                 }
                               });
}

void Level36::Update() {
  // Here over means that the reveal has been used, not that the level has ended.
  if (!LevelMechanisms::OrientationOnce(over, LevelMechanisms::kPortraitUpsideDown)) return;
  if (auto* animator = getComponent<engine::Animator>())
    animator->play(kRevealState);
  else
    engine::logError("{}: no animator for the upside-down reveal", name());
}

void register_level36(engine::TypeRegistry& r) {
  r.type<Level36>("Level36")
      .field("inputField", &Level36::inputField)
      .field("plusButton", &Level36::plusButton)
      .field("minusButton", &Level36::minusButton)
      .field("submitButton", &Level36::submitButton)
      .field("isCompleted", &Level36::isCompleted)
      .field("over", &Level36::over)
      .field("currentCount", &Level36::currentCount);
}
