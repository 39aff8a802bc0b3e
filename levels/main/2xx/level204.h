#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// Two men about to fight. Whatever is dropped on the little man's fist
// makes it grow, and Go then plays the won fight "anim2" instead of the
// lost "anim1". The level's animator calls the blows, the draw order, Lose
// and Res (the lost fight) and Win (the won one).
class Level204 : public engine::Component {
 public:
  engine::AudioClipRef hitSound1;
  engine::AudioClipRef hitSound2;
  engine::AudioClipRef snapSound;
  engine::Handle<engine::Button> btnGo;
  engine::Handle<TriggerEmitter> hand;
  engine::Handle<engine::GameObject> handBigWait;  // hidden at start
  engine::Handle<engine::GameObject> guyLeft;
  engine::Handle<engine::GameObject> guyRight;
  bool isBigged = false;  // never cleared: a lost fight keeps the big fist

  void Start() override;
  void PlayHit1();
  void PlayHit2();
  void Guy1Front();
  void Guy2Front();
  void Lose();
  void Win();
  void Res();

 private:
  void Go(engine::Button& go);
};

// Registers Level204 and the fields a scene fills.
void register_level204(engine::TypeRegistry& r);
