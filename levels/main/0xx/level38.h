#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Two of three buttons held at once win; one after the other is wrong, and
// the third button is always wrong.
class Level38 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<ButtonExtended> btn2;
  engine::Handle<ButtonExtended> btn3;  // the decoy
  int presses = 0;
  bool gameOver = false;

  float lonePressWait = 0.25f;

  void Start() override;
};

// Registers Level38 and the fields a scene fills.
void register_level38(engine::TypeRegistry& r);
