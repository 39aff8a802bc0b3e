/*
 * Wires a number pad with a length limit of five and sends the typed text to Ok.
 */
#include "levels/main/level9.h"

#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

void Level9::Start() {
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = true, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

// Only an exact match with kAnswer is right; an empty entry is judged like other text.
void Level9::Ok(engine::Button& ok, const std::string& typed) {
  LevelMechanisms::JudgeTyped(*this, inputField, ok, typed == kAnswer, correctIconPrefab, wrongIconPrefab);
}
