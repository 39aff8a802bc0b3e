#pragma once

#include "engine/object/component.h"

// Removes its own object on cue (bound from buttons or animation events).
class DestroySelf : public engine::Component {
 public:
  void Destroy();
};
