/*
 * Start hands the pad's settings, label and buttons to WireNumberPad, whose callback leads to Ok.
 * Ok compares the typed text with the entry for the current language and leaves the outcome to
 * JudgeTyped.
 */
#include "levels/main/0xx/level21.h"

#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level21::Start() {
  // maxLength is signed and the pad's limit is not, so it must not be negative: -1 would turn into
  // a huge limit.
  LevelMechanisms::NumberPad pad{.maxLength = static_cast<std::size_t>(maxLength), .clickOnClear = true, .clickOnOk = true};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level21::Ok(engine::Button& ok, const std::string& typed) {
  const std::string* answer = languageEntry(correctAnswer, Strings::curLang());
  if (!answer) engine::logError("{}: no answer for language {}", name(), static_cast<int>(Strings::curLang()));
  // With no entry, && stops before the null pointer is read, and whatever was typed is judged
  // wrong. The comparison is of text, not numbers, so "07" does not match "7".
  LevelMechanisms::JudgeTyped(*this, inputField, ok, answer && typed == *answer, correctIconPrefab, wrongIconPrefab);
}

void register_level21(engine::TypeRegistry& r) {
  r.type<Level21>("Level21")
      .field("maxLength", &Level21::maxLength)
      .field("correctAnswer", &Level21::correctAnswer)
      .field("wrongIconPrefab", &Level21::wrongIconPrefab)
      .field("correctIconPrefab", &Level21::correctIconPrefab)
      .field("inputField", &Level21::inputField)
      .field("numpadButtons", &Level21::numpadButtons)
      .field("clearButton", &Level21::clearButton)
      .field("okButton", &Level21::okButton);
}
