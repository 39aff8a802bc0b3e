#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Hold both buttons at once: the screen lights up, and 2 s later the level
// is won. One finger, however often it presses, never does it.
class Level22 : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<ButtonExtended> btn2;
  engine::Handle<engine::GameObject> ekran;  // shown at the winning press
  int presses = 0;
  bool gameOver = false;

  float winDelay = 2;

  void Start() override;
};

// Registers Level22 and the fields a scene fills.
void register_level22(engine::TypeRegistry& r);
