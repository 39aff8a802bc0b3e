#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The hot soup: it springs back when released; the boy ("Enemy") is angry
// at it until it has cooled on two other things, then takes it happily.
class Level52_soup : public engine::Component {
 public:
  engine::Handle<engine::Image> timmy;
  engine::SpriteRef angry;
  engine::SpriteRef smiling;
  engine::Handle<engine::GameObject> heat;  // the steam
  int count = 2;                            // cooling contacts still needed; may go below 0
  engine::AudioClipRef angryAudio;
  engine::AudioClipRef smilingAudio;
  bool over = false;
  engine::Handle<engine::AudioSource> audioSource;  // the soup's own, found at start

  float returnSeconds = 0.5f;
  float coolDelay = 1;
  float winDelay = 1;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void say(const engine::AudioClipRef& clip);
  engine::Vec2 home_{};
};

// Registers Level52_soup and the fields a scene fills.
void register_level52_soup(engine::TypeRegistry& r);
