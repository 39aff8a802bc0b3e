#pragma once

#include <vector>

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

// Tap the blue buttons until the question's countdown reaches zero.
class Level20 : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::Handle<engine::Label> question;
  std::vector<engine::Handle<engine::Button>> blueButtons;
  engine::Handle<engine::Button> redButton;
  int count = 6;

  void Start() override;

 private:
  void Blue(engine::Button& b);
  void ShowQuestion();
};

// Registers Level20 and the fields a scene fills.
void register_level20(engine::TypeRegistry& r);
