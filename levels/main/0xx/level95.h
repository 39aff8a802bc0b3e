#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// Three counters with a button each and a reset: reach green 3, blue 12 and
// red 5. The blue counter skips from 5 straight to 8.
class Level95 : public engine::Component {
 public:
  engine::Handle<engine::Button> green;
  engine::Handle<engine::Button> blue;
  engine::Handle<engine::Button> red;
  engine::Handle<engine::Button> reset;
  engine::Handle<engine::Label> greenText;
  engine::Handle<engine::Label> blueText;
  engine::Handle<engine::Label> redText;
  int greenCount = 0;
  int blueCount = 0;
  int redCount = 0;

  void Start() override;
  // Judges the three counts after each counter press.
  void IsWin();

 private:
  void Show(const engine::Handle<engine::Label>& text, const char* field, int value);
};

// Registers Level95 and the fields a scene fills.
void register_level95(engine::TypeRegistry& r);
