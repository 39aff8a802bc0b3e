#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A dry dog and a bucket of water: the bucket poured on the dog makes it
// wet, and shaking the phone then makes the dog shake itself dry. The level
// object's animator plays the pour ("state2") and the shake ("state4"),
// whose events call back State2End, PlayState4 and PlayDamlaSound.
class Level197 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;

  engine::AudioClipRef damlaSound;
  engine::AudioClipRef kovaSound;
  engine::AudioClipRef silkelenmeSound;
  engine::Handle<TriggerEmitter> kova;
  engine::SpriteRef kovaEmpty;
  engine::Handle<engine::GameObject> dog3;
  engine::Handle<engine::GameObject> dog4;
  int state = 1;  // 1 dry, 2 wet, 3 shaking, 4 dry again
  bool asd = false;

  void Start() override;

  void State2End();
  void PlayState4();
  void PlayDamlaSound();

 private:
  void Poured(TriggerEmitter& bucket);
  void Shaken();
  void Play(const char* animState);
};

// Registers Level197 and the fields a scene fills.
void register_level197(engine::TypeRegistry& r);
