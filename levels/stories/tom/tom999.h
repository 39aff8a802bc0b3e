#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The return button of the cat's story: a click opens the start screen.
class Tom999 : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

  void Awake() override;
};

// Registers Tom999 and the field a scene fills.
void register_tom999(engine::TypeRegistry& r);
