#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonTrigger;

namespace engine {
class TypeRegistry;
}  // namespace engine

// The diamond itself is the answer: its first tap wins.
class Level155 : public engine::Component {
 public:
  engine::Handle<ButtonTrigger> diamond;
  bool over = false;

  void Start() override;
};

// Registers Level155 and the fields a scene fills.
void register_level155(engine::TypeRegistry& r);
