/*
 * Wires a number pad with a length limit of five and judges the typed text on OK.
 */
#include "levels/main/level24.h"

#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

void Level24::Start() {
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = false, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level24::Ok(engine::Button& ok, const std::string& typed) {
  // Text is compared, not numbers, so "07" would not equal "7".
  LevelMechanisms::JudgeTyped(*this, inputField, ok, typed == kAnswer, correctIconPrefab, wrongIconPrefab);
}
