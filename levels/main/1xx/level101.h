#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// A question answered on the number pad: 6, in every language, compared as
// the exact text typed.
class Level101 : public engine::Component {
 public:
  int maxLength = 5;
  std::string correctAnswer_en = "6";
  engine::TemplateRef wrongIconPrefab;
  engine::TemplateRef correctIconPrefab;
  engine::Handle<engine::Label> inputField;
  // The key at index i types the digit i.
  std::vector<engine::Handle<engine::Button>> numpadButtons;
  engine::Handle<engine::Button> clearButton;
  engine::Handle<engine::Button> okButton;

  const std::string& correctAnswer() const { return correctAnswer_en; }

  void Start() override;
};

// Registers Level101 and the fields a scene fills.
void register_level101(engine::TypeRegistry& r);
