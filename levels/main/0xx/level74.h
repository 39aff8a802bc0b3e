#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A single button whose press is the whole answer, explained with the win.
class Level74 : public engine::Component {
 public:
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> explainer;

  void Start() override;
};

// Registers Level74 and the fields a scene fills.
void register_level74(engine::TypeRegistry& r);
