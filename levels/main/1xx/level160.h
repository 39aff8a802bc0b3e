#pragma once

#include <vector>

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

// A moving car carries two circles and a baby cries (the level object's
// audio source). Each circle rides its mounting point unless held; one
// dropped on its place (tagged "Player") snaps there for good. With both
// snapped the baby laughs, its tears go, the father turns over and the
// level wins. The other objects glide back when let go.
class Level160 : public engine::Component {
 public:
  engine::AudioClipRef crySound, smileSound;
  std::vector<engine::Handle<DraggableItem>> items;
  engine::Handle<engine::GameObject> circle1Pos, circle2Pos;  // the mounting points on the car
  engine::Handle<TriggerEmitter> circle1, circle2;           // each with a DraggableItem
  bool circle1Snapped = false, circle2Snapped = false;
  bool circle1FollowCar = true, circle2FollowCar = true;
  engine::Handle<engine::Image> bebe;
  engine::Handle<engine::GameObject> gozYasi;  // the tears
  engine::SpriteRef bebeHappy;
  engine::Handle<engine::GameObject> baba;  // the father
  std::vector<engine::Vec2> itemPoses;

  static constexpr float kGlideSeconds = 1, kWinDelay = 1;

  void Start() override;
  void LateUpdate() override;

 private:
  void Touched(int circle, engine::Collider2D& other);
};

// Registers Level160 and the fields a scene fills.
void register_level160(engine::TypeRegistry& r);
