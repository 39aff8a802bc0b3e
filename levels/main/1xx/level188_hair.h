#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// Sits on the hair on the crying baby's face, beside its DraggableItem:
// moved a little it changes its picture; dragged close enough to an edge of
// the canvas it flies off that way and the baby laughs.
class Level188_Hair : public engine::Component {
 public:
  engine::AudioClipRef outSound;    // the hair flies off
  engine::AudioClipRef blinkSound;  // the hair changes its picture
  engine::SpriteRef sprite2;
  float distThreshold = 50;  // canvas units from the start
  engine::Handle<engine::GameObject> bebeCry, bebeHappy;
  float horizontalThreshold = 170;  // how near the left or right edge counts as out
  float verticalThreshold = 35;     // how near the top or bottom edge
  engine::Handle<engine::GameObject> canvas;  // its rectangle gives the edges
  bool moved = false;
  engine::Vec2 startPos{};

  static constexpr float kFlyBy = 500, kFlySpeed = 150, kWinDelay = 1;

  void Start() override;
  void Update() override;
  void Win();

 private:
  engine::Transform* rt = nullptr;
  engine::Image* img = nullptr;
};

// Registers Level188_Hair, the fields a scene fills and Win.
void register_level188_hair(engine::TypeRegistry& r);
