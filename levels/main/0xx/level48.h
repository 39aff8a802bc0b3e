#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}  // namespace engine

// All three buttons held at once win; the level's own sound stops then.
class Level48 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<ButtonExtended> btn2;
  engine::Handle<ButtonExtended> btn3;
  int presses = 0;
  bool gameOver = false;

  float lonePressWait = 0.25f;
  float winDelay = 1;

  void Start() override;
};

// Registers Level48 and the fields a scene fills.
void register_level48(engine::TypeRegistry& r);
