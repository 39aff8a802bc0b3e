#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// Make six: up and down step a number that jumps over 6. A 9 seen with the
// phone upside down is the six.
class Level190 : public engine::Component {
 public:
  engine::Handle<engine::Label> numField;
  engine::Handle<engine::Button> up, down;
  int num = 0;
  bool over = false;

  static constexpr int kMax = 99, kSkipped = 6, kAnswer = 9;
  static constexpr float kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  void Show();
};

// Registers Level190 and the fields a scene fills.
void register_level190(engine::TypeRegistry& r);
