#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// The animals bob up and down; tap every hidden spot, each found one shows
// its mark (its first child) and stops responding.
class Level266 : public engine::Component {
 public:
  std::vector<engine::Handle<ButtonExtended>> buttons;     // the spots to find
  std::vector<engine::Handle<engine::GameObject>> animals;  // UI rectangles
  int count = 0;

  void Start() override;
  void Found(ButtonExtended& spot);

 private:
  static constexpr float kBob = 25;  // anchored units
  static constexpr float kBobSeconds = 1;
};

// Registers Level266 and the fields a scene fills.
void register_level266(engine::TypeRegistry& r);
