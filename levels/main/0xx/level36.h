#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class Label;
}  // namespace engine

// Count with plus and minus: 10. Turning the phone upside down plays the
// level's animation once, which shows what to count.
class Level36 : public engine::Component {
 public:
  static constexpr int kAnswer = 10;
  static constexpr const char* kRevealState = "level37";

  engine::Handle<engine::Label> inputField;
  engine::Handle<engine::Button> plusButton;
  engine::Handle<engine::Button> minusButton;
  engine::Handle<engine::Button> submitButton;
  bool isCompleted = false;
  bool over = false;
  int currentCount = 0;

  void Start() override;
  void Update() override;
};

// Registers Level36 and the fields a scene fills.
void register_level36(engine::TypeRegistry& r);
