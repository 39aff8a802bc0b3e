#include "levels/main/0xx/level68.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

const std::string& Level68::correctValue() const {
  switch (Strings::curLang()) {
    case Language::ES: return correctValue_es;
    case Language::TR: return correctValue_tr;
    case Language::PT: return correctValue_pt;
    case Language::DE: return correctValue_de;
    case Language::IT: return correctValue_it;
    case Language::FR: return correctValue_fr;
    case Language::RU: return correctValue_ru;
    case Language::VN: return correctValue_vn;
    case Language::PL: return correctValue_pl;
    case Language::IN: return correctValue_in;
    case Language::MS: return correctValue_ms;
    default: return correctValue_en;
  }
}

LevelMechanisms::Keypad Level68::pad() const {
  return {.maxLength = static_cast<std::size_t>(std::max(maxLength, 0)),
          .clickOnClear = true,
          .clickOnOk = true,
          .languageFont = false,
          .clearField = "clear",
          .okField = "submit"};
}

void Level68::input(std::string value) {
  _input = std::move(value);
  if (engine::Label* field = inputField.get()) LevelMechanisms::ShowTyped(pad(), *field, _input);
}

void Level68::Start() {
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
