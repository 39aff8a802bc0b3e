#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A sad horse under the night sky: the star thrown up at least as high as
// startMinPos becomes a shooting star, and the horse, happy, grows wings.
// The branch always glides back to where it lay.
class Level231 : public engine::Component {
 public:
  engine::Handle<DraggableItem> star;
  engine::Handle<engine::GameObject> startMinPos;  // the height the star must reach
  engine::Handle<engine::GameObject> starSwiped;
  engine::Handle<engine::Image> horseSadEye;
  engine::Handle<engine::Image> horseHappyEye;
  engine::Handle<engine::Image> backWing;
  engine::Handle<engine::Image> frontWing;
  engine::Handle<DraggableItem> dal;  // the branch, a decoy

  void Start() override;

 private:
  void StarReleased();

  engine::Vec2 dalPos{};

  static constexpr float kBranchBack = 1;
  static constexpr float kFade = 0.5f;
  static constexpr float kWinAfter = 1;
};

// Registers Level231 and the fields a scene fills.
void register_level231(engine::TypeRegistry& r);
