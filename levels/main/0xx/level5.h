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

// Pick the right sky object: the moon; an explanation follows.
class Level5 : public engine::Component {
 public:
  engine::TemplateRef wrongPrefab;
  engine::TemplateRef correctPrefab;
  engine::Handle<engine::GameObject> explainer;
  engine::Handle<engine::Button> sun;
  engine::Handle<engine::Button> cloud;
  engine::Handle<engine::Button> ay;

  // The correct effect's time; the explainer shows after explainerDelay.
  float correctSeconds = 3.0f;
  float explainerDelay = 0.5f;

  void Start() override;
};

// Registers Level5 and the fields a scene fills.
void register_level5(engine::TypeRegistry& r);
