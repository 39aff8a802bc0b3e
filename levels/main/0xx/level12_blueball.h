#pragma once

#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

// The draggable blue ball: dropped on the yellow one ("Player") it turns green.
class Level12_BlueBall : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::SpriteRef green;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool done_ = false;
};

// Registers Level12_BlueBall and the fields a scene fills.
void register_level12_blueball(engine::TypeRegistry& r);
