#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// One cat among dogs: the cat wins, every dog is wrong.
class Level43_new : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvasUI;  // the effects show under it
  engine::Handle<engine::Button> cat;
  std::vector<engine::Handle<engine::Button>> dog;

  void Start() override;
};

// Registers Level43_new and the fields a scene fills.
void register_level43_new(engine::TypeRegistry& r);
