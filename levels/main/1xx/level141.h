#pragma once

#include "engine/object/component.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// Turning the phone to landscape, left side down, is the answer.
class Level141 : public engine::Component {
 public:
  bool over = false;

  static constexpr float kWinDelay = 0.5f;

  void Update() override;
};

// Registers Level141 and the fields a scene fills.
void register_level141(engine::TypeRegistry& r);
