/*
 * Judges a plus/minus counter: the shared wiring works on currentCount and passes the submitted
 * count to the lambda.
 */
#include "levels/main/level15.h"

#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level15::Start() {
  LevelMechanisms::WireCounter(*this, currentCount, inputField, plusButton, minusButton, submitButton,
                               [this](engine::Button& submit, int count) {
                                 engine::Label* field = inputField.get();
                                 // The effects are given the label's object, so without a label no
                                 // verdict is shown.
                                 if (!field) return;
                                 if (count == correctValue) {
                                   // Locked on the right answer only; a wrong one leaves the
                                   // button as it is.
                                   submit.setInteractable(false);
                                   LevelEffects::Win(correctIconPrefab, field->gameObject(), gameObject());
                                 } else {
                                   LevelEffects::Wrong(wrongIconPrefab, field->gameObject(), gameObject());
                                 }
                               });
}
