#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The baby crawls for the loud television: dad put in its way catches it,
// and the headphones on mom let her rest; both win. A baby that reaches the
// television reloads the level.
class Family15 : public engine::Component {
 public:
  engine::AudioClipRef tvAudio;
  engine::Handle<TriggerEmitter> headPhone;  // draggable
  engine::Handle<engine::Image> headOnMom;   // switched off until they are on
  engine::Handle<TriggerEmitter> beb;        // the baby
  engine::Handle<engine::GameObject> bebTarget;
  engine::Handle<engine::Image> bab;  // dad, draggable
  engine::SpriteRef babHappy;
  float bebSpeed = 150;  // canvas units a second
  bool resetted = false;

  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void Quiet();  // both done: the television goes silent and the level is won
  void Res();
};

// Registers Family15 and the fields a scene fills.
void register_family15(engine::TypeRegistry& r);
