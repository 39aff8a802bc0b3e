#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// Pick the right month: February.
class Level13 : public engine::Component {
 public:
  engine::TemplateRef wrong;
  engine::TemplateRef corr;
  engine::Handle<engine::Button> march;
  engine::Handle<engine::Button> feb;
  engine::Handle<engine::Button> may;

  void Start() override;
};

// Registers Level13 and the fields a scene fills.
void register_level13(engine::TypeRegistry& r);
