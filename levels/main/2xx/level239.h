#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// The knife pops the balloon (tagged "Player", its first child the burst);
// the bang frightens the chicken into laying an egg (tagged "Enemy"), and
// the pan brought to the egg makes an omelette.
class Level239 : public engine::Component {
 public:
  engine::AudioClipRef baloonExplodeSound;
  engine::AudioClipRef eggExposedSpund;
  engine::AudioClipRef eggBreakSound;
  engine::Handle<TriggerEmitter> knife;
  engine::Handle<TriggerEmitter> tava;  // the pan
  engine::Handle<engine::Image> chicken;
  engine::SpriteRef chickenScaredSprite;
  engine::Handle<engine::GameObject> egg;  // hidden until laid
  engine::Handle<engine::GameObject> eggShell;
  engine::Handle<engine::GameObject> omelette;

  void Start() override;

 private:
  void Cut(engine::Collider2D& other);
  void Cook(engine::Collider2D& other);

  static constexpr float kBalloonGone = 1;
  static constexpr float kEggAfter = 0.5f;
  static constexpr float kWinAfter = 1;
};

// Registers Level239 and the fields a scene fills.
void register_level239(engine::TypeRegistry& r);
