#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// The wizard hit with the hammer goes dizzy and a star falls out of him;
// thrown up at least as high as startMinPos, it becomes a shooting star:
// the horse is happy and the princess is back. The branch always glides
// back to where it lay.
class Level262 : public engine::Component {
 public:
  engine::AudioClipRef ses1;  // the blow
  engine::AudioClipRef ses;   // just after it
  engine::Handle<engine::Image> princess;
  engine::Handle<TriggerEmitter> hammer;  // beside the hammer's DraggableItem
  engine::Handle<engine::Image> wiz;
  engine::SpriteRef wizDizzySprite;
  engine::Handle<engine::Image> dizzyFx;  // hidden until the blow
  engine::SpriteRef dizzyFxEmptySprite;
  engine::Handle<DraggableItem> star;  // hidden until the blow
  engine::Handle<engine::GameObject> startMinPos;
  engine::Handle<engine::GameObject> starSwiped;
  engine::Handle<engine::Image> horseSadEye;
  engine::Handle<engine::Image> horseHappyEye;
  engine::Handle<engine::Image> backWing;   // read by nothing
  engine::Handle<engine::Image> frontWing;  // read by nothing
  engine::Handle<DraggableItem> dal;        // the branch, a decoy

  void Start() override;

 private:
  void Hit();
  void StarTaken();
  void StarReleased();

  engine::Vec2 dalPos{};

  static constexpr float kBranchBack = 1;
  static constexpr float kSesAfter = 0.3f;
  static constexpr float kFade = 0.5f;
  static constexpr float kWinAfter = 1.5f;
};

// Registers Level262 and the fields a scene fills.
void register_level262(engine::TypeRegistry& r);
