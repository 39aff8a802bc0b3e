#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Collider2D;
class Label;
class TypeRegistry;
}  // namespace engine

// Sits on the question text, which the player can drag: every answer button
// is wrong, and the question dropped on its target is the answer.
class Level187 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Button>> btns;  // the answer choices
  engine::Handle<engine::Label> jason;               // receives the final text
  bool over = false;

  static constexpr float kWinDelay = 1;
  static constexpr const char* kFinalText = "custom5_187";

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level187 and the fields a scene fills.
void register_level187(engine::TypeRegistry& r);
