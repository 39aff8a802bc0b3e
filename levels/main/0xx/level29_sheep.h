#pragma once

#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

// On each sheep (a goat in Indonesian): whatever touches it turns it black,
// and the first sheep touched wins for all of them.
class Level29_Sheep : public engine::Component {
 public:
  engine::AudioClipRef sound;
  // Shared by every sheep of the scene; each scene start clears it.
  static engine::ContextStatic<bool> over;
  engine::SpriteRef black;
  engine::SpriteRef goatSprite;
  engine::SpriteRef goatBlackSprite;

  float winDelay = 1.5f;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level29_Sheep and the fields a scene fills.
void register_level29_sheep(engine::TypeRegistry& r);
