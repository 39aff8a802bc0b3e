#pragma once

#include <string>
#include <vector>

#include "core/localization/language_dicts.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

// Type the number, which depends on the language.
class Level21 : public engine::Component {
 public:
  int maxLength = 5;
  // The expected text per language (scene data).
  Language_String_Dict correctAnswer;
  engine::TemplateRef wrongIconPrefab;
  engine::TemplateRef correctIconPrefab;
  engine::Handle<engine::Label> inputField;
  // The button at index i types the digit i.
  std::vector<engine::Handle<engine::Button>> numpadButtons;
  engine::Handle<engine::Button> clearButton;
  engine::Handle<engine::Button> okButton;

  void Start() override;

 private:
  void Ok(engine::Button& ok, const std::string& typed);
};

// Registers Level21 and the fields a scene fills.
void register_level21(engine::TypeRegistry& r);
