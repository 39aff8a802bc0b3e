#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Hold the button for 2 s without letting go and the frog changes; letting
// go early starts the count again.
class Level91 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> frog1;
  engine::Handle<engine::GameObject> frog2;  // inactive at start
  engine::Handle<ButtonExtended> btn;
  float maxTime = 2;
  float curTime = 0;
  bool pressing = false;
  bool over = false;

  float winDelay = 1.5f;

  void Start() override;
  void Update() override;
};

// Registers Level91 and the fields a scene fills.
void register_level91(engine::TypeRegistry& r);
