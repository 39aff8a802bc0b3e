/*
 * Wires a number pad to an input field and judges the typed text when OK is pressed. Start hands
 * the controls to the shared mechanisms, whose OK callback leads to Ok.
 */
#include "levels/main/0xx/level9.h"

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

void Level9::Start() {
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = true, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level9::Ok(engine::Button& ok, const std::string& typed) {
  // The comparison is on text, not on a number, so a leading zero makes a different answer: "07"
  // is not "7".
  LevelMechanisms::JudgeTyped(*this, inputField, ok, typed == kAnswer, correctIconPrefab, wrongIconPrefab);
}

void register_level9(engine::TypeRegistry& r) {
  r.type<Level9>("Level9")
      .field("wrongIconPrefab", &Level9::wrongIconPrefab)
      .field("correctIconPrefab", &Level9::correctIconPrefab)
      .field("inputField", &Level9::inputField)
      .field("numpadButtons", &Level9::numpadButtons)
      .field("clearButton", &Level9::clearButton)
      .field("okButton", &Level9::okButton);
}
