#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A target that anything entering it solves: the first entry hides stuff
// and wins half a second later.
class Level17_100 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<engine::GameObject> stuff;
  engine::TemplateRef corr;
  engine::Handle<engine::GameObject> parent;  // the effect shows at it, under it

  float winDelay = 0.5f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool entered_ = false;
};

// Registers Level17_100 and the fields a scene fills.
void register_level17_100(engine::TypeRegistry& r);
