#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The stick lit at the pumpkin lights the fire pit; the fire moved close
// under Joe throws his shadow big on the wall, and two seconds of it
// frighten the pumpkin.
class Joe20 : public engine::Component {
 public:
  engine::AudioClipRef shadowAudio;
  engine::Handle<TriggerEmitter> wood;  // with a DraggableItem; its first child is its flame
  engine::Vec2 woodPos{};
  engine::Handle<engine::Image> pumpkin;
  engine::SpriteRef pumpkinSad, pumpkinNormal;
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joehappy;
  engine::Handle<engine::GameObject> shadow, joe;
  engine::Handle<engine::GameObject> firePit;  // its DraggableItem off until lit; its second child is its fire
  float timer = 0;
  bool over = false;

  static constexpr float kShadowLeft = -335, kShadowRight = 245, kScared = 1.1f, kScareSeconds = 2;

  void Start() override;
  void Update() override;

 private:
  void Touched(engine::Collider2D& c);
};

// Registers Joe20 and the fields a scene fills.
void register_joe20(engine::TypeRegistry& r);
