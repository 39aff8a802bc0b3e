#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "levels/main/shared/mechanisms.h"

namespace engine {
class Button;
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// One letter on a keypad, which depends on the language: a key replaces the
// letter typed before it.
class Level54 : public engine::Component {
 public:
  std::string correctValue_en = "G";
  std::string correctValue_tr = "E";
  std::string correctValue_es = "E";
  std::string correctValue_pt = "E";
  std::string correctValue_de = "E";
  std::string correctValue_it = "E";
  std::string correctValue_ru = "E";
  std::string correctValue_pl = "E";
  std::string correctValue_in = "E";
  std::string correctValue_ms = "E";
  engine::Handle<engine::Button> clear;
  engine::Handle<engine::Button> submit;
  engine::Handle<engine::GameObject> buttonsParent;
  engine::Handle<engine::GameObject> buttonsRUParent;
  // Key i types the letter of code 65 + i, or letter i of russianAlphabet.
  std::vector<engine::Handle<engine::Button>> buttons;
  std::vector<engine::Handle<engine::Button>> buttons_ru;
  static constexpr std::string_view russianAlphabet = LevelMechanisms::kRussianAlphabet;
  engine::Handle<engine::Label> inputField;

  // The expected input in the current language.
  const std::string& correctValue() const;
  const std::string& input() const { return _input; }
  void input(std::string value);

  void Start() override;

 private:
  static LevelMechanisms::Keypad pad();
  std::string _input;
};

// Registers Level54 and the fields a scene fills.
void register_level54(engine::TypeRegistry& r);
