#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A man hides in a hole under a bush: with the bush dragged away, the crab
// dragged into the hole drives him out and back to his place.
class SmithJoe1 : public LevelBase {
 public:
  engine::AudioClipRef outAudio, inAudio, crabInAudio;
  engine::Handle<TriggerEmitter> kovuk;
  engine::Handle<engine::GameObject> guy;  // starts scaled to 0 at his place
  engine::Vec2 guyTarget;
  bool isBushTouching = true;
  float jumpPower = 150;
  int jumpNUm = 1;
  float jumpDur = 1.5f;

  void Start() override;

 private:
  void CrabIn(engine::GameObject& crab);
  void GuyOut();
};

// Registers SmithJoe1 and the fields a scene fills.
void register_smith_joe1(engine::TypeRegistry& r);
