#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// A row of numbers, every one wrong; the 8 is right only while the phone
// lies on its side, where it reads as the infinity sign.
class Level92 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Button>> buttons;  // the wrong numbers
  engine::Handle<engine::Button> _8;
  int or_ = 1;  // the orientation seen in the last frame (portrait at start)

  void Start() override;
  void Update() override;
};

// Registers Level92 and the fields a scene fills.
void register_level92(engine::TypeRegistry& r);
