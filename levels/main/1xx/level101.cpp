/*
 * Sets up a number pad with a length limit from a field and judges the typed text on OK. Start
 * does all the wiring: the callback it passes on compares the text and hands the result to
 * JudgeTyped.
 */
#include "levels/main/1xx/level101.h"

#include <algorithm>
#include <cstddef>

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

void Level101::Start() {
  // Raised to at least 0 before the cast, as a negative int turned into size_t wraps round: -1
  // would become the largest length there is.
  LevelMechanisms::NumberPad pad{.maxLength = static_cast<std::size_t>(std::max(maxLength, 0)),
                                 .clickOnClear = true,
                                 .clickOnOk = true};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) {
                                   // correctAnswer() is asked at each OK press, not stored when
                                   // the level starts.
                                   LevelMechanisms::JudgeTyped(*this, inputField, ok, typed == correctAnswer(),
                                                               correctIconPrefab, wrongIconPrefab);
                                 });
}

void register_level101(engine::TypeRegistry& r) {
  r.type<Level101>("Level101")
      .field("maxLength", &Level101::maxLength)
      .field("correctAnswer_en", &Level101::correctAnswer_en)
      .field("wrongIconPrefab", &Level101::wrongIconPrefab)
      .field("correctIconPrefab", &Level101::correctIconPrefab)
      .field("inputField", &Level101::inputField)
      .field("numpadButtons", &Level101::numpadButtons)
      .field("clearButton", &Level101::clearButton)
      .field("okButton", &Level101::okButton);
}
