#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Invisible buttons spread over a picture: each press reveals what hides
// there (the button's first child). Finding them all wins.
class Level167 : public engine::Component {
 public:
  std::vector<engine::Handle<ButtonExtended>> btns;
  int count = 0;

  void Start() override;

 private:
  void Found(ButtonExtended& button);
};

// Registers Level167 and the fields a scene fills.
void register_level167(engine::TypeRegistry& r);
