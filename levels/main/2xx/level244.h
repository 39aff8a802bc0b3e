#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Six germs wiped with the napkin in one stroke, and the napkin then into
// the bin. Letting the napkin go before the bin undoes the stroke: the
// germs grow back and the napkin returns clean.
class Level244 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // a germ wiped
  float resetDur = 0.5f;
  engine::SpriteRef napkinClean;
  engine::SpriteRef napkinDirty;
  engine::Handle<TriggerEmitter> napkinTE;  // with the napkin's DraggableItem, image and collider
  std::vector<engine::Handle<engine::GameObject>> microbes;
  int count = 0;  // germs wiped in this stroke

  void Start() override;

 private:
  void Touched(engine::Collider2D& other);
  void Released();

  engine::Vec2 napkinPos;
  std::vector<float> microbesSclaes;
  std::vector<engine::Handle<engine::GameObject>> microbesCought;
  std::vector<engine::tween::TweenRef> shrinks_;  // each germ's wipe or growing back, so the bobbing goes on
  bool over = false;

  static constexpr int kGerms = 6;
  static constexpr float kBob = 25, kBobSeconds = 1, kShrinkSeconds = 0.5f, kWinDelay = 0.5f;
};

// Registers Level244 and the fields a scene fills.
void register_level244(engine::TypeRegistry& r);
