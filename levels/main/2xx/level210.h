#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// Children jump on the bed; the slide piece dragged into its slot sends
// them sliding off to where they stand after. The mother is pleased, the
// father, whose nap it ends, is not. The level's own audio source is the
// children's noise.
class Level210 : public engine::Component {
 public:
  engine::AudioClipRef slideSoudn;
  engine::Handle<TriggerEmitter> yele;  // on the slide piece, beside its DraggableItem
  engine::Handle<engine::Image> momface;
  engine::SpriteRef momHappy;
  engine::Handle<engine::Image> dadFqace;
  engine::SpriteRef dadSad;
  std::vector<engine::Handle<engine::GameObject>> kids;
  std::vector<engine::Handle<engine::GameObject>> kidsTargetPos;  // one per child, in the same order
  engine::Handle<engine::GameObject> sleep;

  void Start() override;

 private:
  void Jump();
  void Slide(engine::Collider2D& slot);
  void Arrived();

  static constexpr float kJumpHeight = 25;
  static constexpr float kJumpMin = 0.4f;
  static constexpr float kJumpMax = 0.6f;
  static constexpr float kSlideSeconds = 1.5f;
  static constexpr float kWinAfter = 2;
};

// Registers Level210 and the fields a scene fills.
void register_level210(engine::TypeRegistry& r);
