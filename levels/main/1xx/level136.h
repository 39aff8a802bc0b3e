#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// One letter on a Latin keypad, which depends on the language: a key
// replaces the letter typed before it.
class Level136 : public engine::Component {
 public:
  std::string correctValue_en = "G";
  std::string correctValue_tr = "E";
  std::string correctValue_es = "E";
  std::string correctValue_pt = "E";
  std::string correctValue_de = "E";
  std::string correctValue_it = "E";
  std::string correctValue_ru = "E";
  engine::Handle<engine::Button> clear;
  engine::Handle<engine::Button> submit;
  // Key i types the letter of code 65 + i, in every language.
  std::vector<engine::Handle<engine::Button>> buttons;
  engine::Handle<engine::Label> inputField;

  // The expected input in the current language.
  const std::string& correctValue() const;
  const std::string& input() const { return _input; }
  void input(std::string value);

  void Start() override;

 private:
  std::string _input;
};

// Registers Level136 and the fields a scene fills.
void register_level136(engine::TypeRegistry& r);
