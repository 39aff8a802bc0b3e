#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class Label;
}  // namespace engine

// Count with plus and minus: 9.
class Level15 : public engine::Component {
 public:
  int correctValue = 9;
  engine::TemplateRef wrongIconPrefab;
  engine::TemplateRef correctIconPrefab;
  engine::Handle<engine::Label> inputField;
  engine::Handle<engine::Button> plusButton;
  engine::Handle<engine::Button> minusButton;
  engine::Handle<engine::Button> submitButton;
  int currentCount = 0;

  void Start() override;
};

// Registers Level15 and the fields a scene fills.
void register_level15(engine::TypeRegistry& r);
