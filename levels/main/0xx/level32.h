#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// Lying the phone face down is the answer; tapping the button on screen is
// wrong.
class Level32 : public engine::Component {
 public:
  engine::Handle<engine::Button> a;
  engine::SpriteRef b;
  bool over = false;

  float winDelay = 1.5f;

  void Start() override;
  void Update() override;
};

// Registers Level32 and the fields a scene fills.
void register_level32(engine::TypeRegistry& r);
