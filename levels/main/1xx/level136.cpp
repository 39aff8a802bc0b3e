/*
 * Takes a single typed letter and compares it with the answer for the current language. Start
 * hands the buttons, the text field and the stored input to the shared letter-keypad wiring, which
 * gets the answer through a callback to correctValue. The typed text lives in _input, and the
 * input setter keeps the label in step with it.
 */
#include "levels/main/1xx/level136.h"

#include "core/localization/language_dicts.h"
#include "core/localization/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/mechanisms.h"

namespace {

// One letter at most, and replace makes a new key overwrite it instead of being refused as too
// long.
constexpr LevelMechanisms::Keypad kPad{
    .maxLength = 1, .replace = true, .languageFont = false, .clearField = "clear", .okField = "submit"};

}  // namespace

const std::string& Level136::correctValue() const {
  // The table is built once and holds member pointers, not strings, so each call still reads this
  // instance's own fields, including values a scene has set.
  static const LanguageFields<Level136, std::string> kValues{
      {Language::ES, &Level136::correctValue_es}, {Language::TR, &Level136::correctValue_tr},
      {Language::PT, &Level136::correctValue_pt}, {Language::DE, &Level136::correctValue_de},
      {Language::IT, &Level136::correctValue_it}, {Language::RU, &Level136::correctValue_ru}};
  return languageField(*this, kValues, Strings::curLang(), &Level136::correctValue_en);
}

void Level136::input(std::string value) {
  // Store first, since the label is drawn from _input; a missing label skips only the display.
  _input = std::move(value);
  if (engine::Label* field = inputField.get()) LevelMechanisms::ShowTyped(kPad, *field, _input);
}

void Level136::Start() {
  // The explicit return type matters: without it the lambda would return a copy of the string.
  LevelMechanisms::WireLetterAnswer(*this, kPad, _input, LevelMechanisms::LatinKeys(buttons), inputField, clear, submit,
                                    [this]() -> const std::string& { return correctValue(); });
}

void register_level136(engine::TypeRegistry& r) {
  r.type<Level136>("Level136")
      .field("correctValue_en", &Level136::correctValue_en)
      .field("correctValue_tr", &Level136::correctValue_tr)
      .field("correctValue_es", &Level136::correctValue_es)
      .field("correctValue_pt", &Level136::correctValue_pt)
      .field("correctValue_de", &Level136::correctValue_de)
      .field("correctValue_it", &Level136::correctValue_it)
      .field("correctValue_ru", &Level136::correctValue_ru)
      .field("clear", &Level136::clear)
      .field("submit", &Level136::submit)
      .field("buttons", &Level136::buttons)
      .field("inputField", &Level136::inputField);
}
