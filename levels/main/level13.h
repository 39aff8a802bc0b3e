/*
 * Declares a choice among three month buttons, whose handles and two effect templates are
 * registered as fields by name.
 */
#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
}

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
