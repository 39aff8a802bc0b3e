/*
 * Start gives the count, its label and three buttons to WireCounter, which calls back with the
 * count on submit. The callback compares it with correctValue and shows the win or the wrong
 * effect at the label.
 */
#include "levels/main/0xx/level15.h"

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level15::Start() {
  LevelMechanisms::WireCounter(*this, currentCount, inputField, plusButton, minusButton, submitButton,
                               [this](engine::Button& submit, int count) {
                                 engine::Label* field = inputField.get();
                                 // Both effects are placed at the label, so without it a submit is
                                 // not judged at all.
                                 if (!field) return;
                                 // With the default correctValue, 9 wins and 8 or 10 is wrong.
                                 if (count == correctValue) {
                                   // Locked on the right count, so the win cannot be submitted
                                   // twice; after a wrong one the player can count on and submit
                                   // again.
                                   submit.setInteractable(false);
                                   LevelEffects::Win(correctIconPrefab, field->gameObject(), gameObject());
                                 } else {
                                   LevelEffects::Wrong(wrongIconPrefab, field->gameObject(), gameObject());
                                 }
                               });
}

void register_level15(engine::TypeRegistry& r) {
  r.type<Level15>("Level15")
      .field("correctValue", &Level15::correctValue)
      .field("wrongIconPrefab", &Level15::wrongIconPrefab)
      .field("correctIconPrefab", &Level15::correctIconPrefab)
      .field("inputField", &Level15::inputField)
      .field("plusButton", &Level15::plusButton)
      .field("minusButton", &Level15::minusButton)
      .field("submitButton", &Level15::submitButton)
      .field("currentCount", &Level15::currentCount);
}
