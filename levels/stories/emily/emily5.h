#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The cow woken to free the valve, the valve set on its pipe and the cloud
// moved off the sun: with water and sun the flowers bloom.
class Emily5 : public engine::Component {
 public:
  engine::AudioClipRef cowPokeAudio, winAudio, flowerAudio, muslukAudio;
  engine::Handle<engine::AudioSource> waterAS;
  engine::Handle<TriggerEmitter> cloud;  // dragged by the player
  bool isSunOpen = false;
  bool isValveOpen = false;
  engine::Handle<ButtonExtended> cowSleeping;
  engine::Handle<engine::GameObject> cowAwake;
  engine::Handle<TriggerEmitter> valve;  // with a DraggableItem; its first child holds its picture
  engine::Handle<engine::GameObject> water;
  std::vector<engine::Handle<engine::GameObject>> spouts;  // hidden when the flowers bloom
  std::vector<engine::Handle<engine::GameObject>> flowers;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappy;
  float timer = 0;
  int count = 0;  // taps on the cow within a second
  bool over = false;

  static constexpr float kBloomAfter = 1, kGrowSeconds = 1, kWinAfter = 1.5f, kTapWindow = 1;

  void Start() override;
  void Update() override;

 private:
  void OnCow();
  void OnValve(engine::Collider2D& at);
  void Bloom();
};

// Registers Emily5 and the fields a scene fills.
void register_emily5(engine::TypeRegistry& r);
