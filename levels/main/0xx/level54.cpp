/*
 * Asks for one letter, with the expected letter chosen by language. Start hands the keypad
 * settings, the key lists and the buttons to the shared letter wiring, along with a callback that
 * supplies the answer. Setting input() from code shows the text under the same settings from
 * pad(), so both ways of typing share one set of rules.
 */
#include "levels/main/0xx/level54.h"

#include "core/localization/language_dicts.h"
#include "core/localization/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

// The table holds pointers to members, not strings, so one static copy serves every instance and
// values filled by the scene are still read. English is the fallback and therefore has no row. The
// result refers to a member of this object and must not outlive it.
const std::string& Level54::correctValue() const {
  static const LanguageFields<Level54, std::string> kValues{
      {Language::ES, &Level54::correctValue_es}, {Language::TR, &Level54::correctValue_tr},
      {Language::PT, &Level54::correctValue_pt}, {Language::DE, &Level54::correctValue_de},
      {Language::IT, &Level54::correctValue_it}, {Language::RU, &Level54::correctValue_ru},
      {Language::PL, &Level54::correctValue_pl}, {Language::IN, &Level54::correctValue_in},
      {Language::MS, &Level54::correctValue_ms}};
  return languageField(*this, kValues, Strings::curLang(), &Level54::correctValue_en);
}

LevelMechanisms::Keypad Level54::pad() {
  return {.maxLength = 1, .replace = true, .languageFont = false, .clearField = "clear", .okField = "submit"};
}

void Level54::input(std::string value) {
  // The text is kept even when there is no label to show it on.
  _input = std::move(value);
  if (engine::Label* field = inputField.get()) LevelMechanisms::ShowTyped(pad(), *field, _input);
}

void Level54::Start() {
  // The answer is looked up when the callback runs, not fixed here. Its explicit return type
  // matters: without it the lambda would return a copy of the string.
  LevelMechanisms::WireLetterAnswer(*this, pad(), _input, {buttonsParent, buttonsRUParent, buttons, buttons_ru}, inputField, clear, submit,
                                    [this]() -> const std::string& { return correctValue(); });
}

void register_level54(engine::TypeRegistry& r) {
  r.type<Level54>("Level54")
      .field("correctValue_en", &Level54::correctValue_en)
      .field("correctValue_tr", &Level54::correctValue_tr)
      .field("correctValue_es", &Level54::correctValue_es)
      .field("correctValue_pt", &Level54::correctValue_pt)
      .field("correctValue_de", &Level54::correctValue_de)
      .field("correctValue_it", &Level54::correctValue_it)
      .field("correctValue_ru", &Level54::correctValue_ru)
      .field("correctValue_pl", &Level54::correctValue_pl)
      .field("correctValue_in", &Level54::correctValue_in)
      .field("correctValue_ms", &Level54::correctValue_ms)
      .field("clear", &Level54::clear)
      .field("submit", &Level54::submit)
      .field("buttonsParent", &Level54::buttonsParent)
      .field("buttonsRUParent", &Level54::buttonsRUParent)
      .field("buttons", &Level54::buttons)
      .field("buttons_ru", &Level54::buttons_ru)
      .field("inputField", &Level54::inputField);
}
