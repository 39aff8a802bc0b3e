#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A boy in a walled box and a candy in a corner: tilting the phone steers
// the physics gravity, and the boy (tagged "Player") rolls to the candy.
class Level235 : public engine::Component {
 public:
  engine::AudioClipRef candySound;
  engine::Handle<TriggerEmitter> candy;  // on the candy's trigger
  float candySpeedMultiplier = 1;        // kept for scene data; nothing reads it
  bool over = false;

  static constexpr float kTilt = 14, kEatDelay = 0.3f, kWinDelay = 0.7f;
  static constexpr engine::Vec2 kRestGravity{0, -9.81f};

  void Start() override;
  void FixedUpdate() override;
};

// Registers Level235 and the fields a scene fills.
void register_level235(engine::TypeRegistry& r);
