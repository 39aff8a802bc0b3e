/*
 * This is a number pad with one fixed answer: Start wires the pad, and Ok compares the typed text
 * with kAnswer and passes the verdict to JudgeTyped.
 */
#include "levels/main/0xx/level24.h"

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

void Level24::Start() {
  // maxLength must be no shorter than kAnswer, or the answer could not be typed in full.
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = false, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level24::Ok(engine::Button& ok, const std::string& typed) {
  // The match is exact, so an extra leading zero makes the entry wrong.
  LevelMechanisms::JudgeTyped(*this, inputField, ok, typed == kAnswer, correctIconPrefab, wrongIconPrefab);
}

void register_level24(engine::TypeRegistry& r) {
  r.type<Level24>("Level24")
      .field("wrongIconPrefab", &Level24::wrongIconPrefab)
      .field("correctIconPrefab", &Level24::correctIconPrefab)
      .field("inputField", &Level24::inputField)
      .field("numpadButtons", &Level24::numpadButtons)
      .field("clearButton", &Level24::clearButton)
      .field("okButton", &Level24::okButton);
}
