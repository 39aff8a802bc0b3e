#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Hold both buttons at once; the first clicks when pressed, the second is
// silent. The win comes at the second finger, with no delay.
class Level35 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<ButtonExtended> btn2;
  int presses = 0;
  bool gameOver = false;

  void Start() override;
};

// Registers Level35 and the fields a scene fills.
void register_level35(engine::TypeRegistry& r);
