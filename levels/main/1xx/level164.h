#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Timmy refuses broccoli. The hamburger held near his mouth makes him open
// it happily, and while he is happy the broccoli pushed into his mouth with
// a second finger wins. The hamburger itself in his mouth is wrong. Both
// foods fly home when let go.
class Level164 : public engine::Component {
 public:
  engine::AudioClipRef yeySound, angrySound;
  float distanceToOpenMouth = 100;
  float distanceToEat = 25;
  engine::Handle<engine::GameObject> mouthPos;
  engine::Handle<engine::Image> timmy;
  engine::SpriteRef timmyThinking, timmyAngry, timmyHappy;
  engine::Handle<engine::GameObject> hamburger, brokoli;  // each with a DraggableItem
  engine::Vec2 hamPos{}, broPos{};                       // world start positions, taken at start
  bool over = false;
  bool hamActive = true;  // false while the hamburger flies home

  static constexpr float kHomeSeconds = 1, kEatSeconds = 1, kWinDelay = 1.5f;

  void Start() override;
  void Update() override;

 private:
  bool happy() const;
  void Eat();
};

// Registers Level164 and the fields a scene fills.
void register_level164(engine::TypeRegistry& r);
