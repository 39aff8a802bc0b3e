#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// On the one button of several that works.
class Level16_Buton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> parent;  // the effect shows under it
  engine::Handle<engine::GameObject> cizt;
  engine::TemplateRef corr;
  float winDelay = 1.0f;

  void Start() override;
  void Clicked();

 private:
  engine::Handle<engine::Button> button_;
};

// Registers Level16_Buton and the fields a scene fills.
void register_level16_buton(engine::TypeRegistry& r);
