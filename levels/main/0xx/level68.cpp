/*
 * Sets up a typed-answer level whose right answer depends on the current language. The keypad
 * logic itself lives in LevelMechanisms; this class supplies its settings through pad(), the text
 * typed so far in _input, and the answer through correctValue(). Start() hands these over together
 * with the scene's buttons and field.
 */
#include "levels/main/0xx/level68.h"

#include <algorithm>

#include "core/localization/language_dicts.h"
#include "core/localization/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

const std::string& Level68::correctValue() const {
  // Built once, on the first call. It holds pointers to members rather than strings, so the one
  // table serves every instance and reads the values that instance has now.
  static const LanguageFields<Level68, std::string> kValues{
      {Language::ES, &Level68::correctValue_es}, {Language::TR, &Level68::correctValue_tr},
      {Language::PT, &Level68::correctValue_pt}, {Language::DE, &Level68::correctValue_de},
      {Language::IT, &Level68::correctValue_it}, {Language::FR, &Level68::correctValue_fr},
      {Language::RU, &Level68::correctValue_ru}, {Language::VN, &Level68::correctValue_vn},
      {Language::PL, &Level68::correctValue_pl}, {Language::IN, &Level68::correctValue_in},
      {Language::MS, &Level68::correctValue_ms}};
  // English is not in the table; it is passed as the fallback for a language that has no entry.
  return languageField(*this, kValues, Strings::curLang(), &Level68::correctValue_en);
}

LevelMechanisms::Keypad Level68::pad() const {
  // maxLength is a signed scene value. A negative one cast straight to size_t would become a huge
  // limit, so it is raised to 0 first: -1 gives 0, 6 stays 6.
  return {.maxLength = static_cast<std::size_t>(std::max(maxLength, 0)),
          .clickOnClear = true,
          .clickOnOk = true,
          .languageFont = false,
          .clearField = "clear",
          .okField = "submit"};
}

void Level68::input(std::string value) {
  // The text is stored even when there is no field to show it in.
  _input = std::move(value);
  if (engine::Label* field = inputField.get()) LevelMechanisms::ShowTyped(pad(), *field, _input);
}

void Level68::Start() {
  // The answer is passed as a function, so each call looks up the language current at that moment.
  // The spelled-out return type keeps it a reference to the member; a deduced one would return a
  // copy.
  LevelMechanisms::WireLetterAnswer(*this, pad(), _input, {buttonsParent, buttonsRUParent, buttons, buttons_ru}, inputField, clear, submit,
                                    [this]() -> const std::string& { return correctValue(); });
}

void register_level68(engine::TypeRegistry& r) {
  r.type<Level68>("Level68")
      .field("correctValue_en", &Level68::correctValue_en)
      .field("correctValue_tr", &Level68::correctValue_tr)
      .field("correctValue_es", &Level68::correctValue_es)
      .field("correctValue_pt", &Level68::correctValue_pt)
      .field("correctValue_de", &Level68::correctValue_de)
      .field("correctValue_it", &Level68::correctValue_it)
      .field("correctValue_fr", &Level68::correctValue_fr)
      .field("correctValue_ru", &Level68::correctValue_ru)
      .field("correctValue_vn", &Level68::correctValue_vn)
      .field("correctValue_pl", &Level68::correctValue_pl)
      .field("correctValue_in", &Level68::correctValue_in)
      .field("correctValue_ms", &Level68::correctValue_ms)
      .field("maxLength", &Level68::maxLength)
      .field("clear", &Level68::clear)
      .field("submit", &Level68::submit)
      .field("buttonsParent", &Level68::buttonsParent)
      .field("buttonsRUParent", &Level68::buttonsRUParent)
      .field("buttons", &Level68::buttons)
      .field("buttons_ru", &Level68::buttons_ru)
      .field("inputField", &Level68::inputField);
}
