#pragma once

#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

// A target that only the right piece ("Player") solves; the effect shows
// at the target's parent, under it.
class Level23_red : public engine::Component {
 public:
  engine::TemplateRef corr;
  bool over = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level23_red and the fields a scene fills.
void register_level23_red(engine::TypeRegistry& r);
