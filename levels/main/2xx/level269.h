#pragma once

#include "engine/object/component.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// The phone held upside down for maxTime seconds without a break is the
// answer; any other orientation starts the count again.
class Level269 : public engine::Component {
 public:
  float maxTime = 1.5f;
  float curTime = 0;
  bool over = false;

  void Update() override;
};

// Registers Level269 and the fields a scene fills.
void register_level269(engine::TypeRegistry& r);
