#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// A tempting button: leaving it untouched for 8 s wins; every press on it
// starts the wait again.
class Level102 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> b;
  float timer = 0;
  float timerMax = 8;
  bool over = false;

  void Start() override;
  void Update() override;
};

// Registers Level102 and the fields a scene fills.
void register_level102(engine::TypeRegistry& r);
