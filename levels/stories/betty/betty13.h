#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The stick sets the rock rolling; it knocks the bad guys over on its way,
// and Betty, tapped, jumps over it. The rock at its target wins, the rock
// on Betty fails.
class Betty13 : public LevelBase {
 public:
  engine::AudioClipRef hitAudio, jumpAudio;
  engine::Handle<ButtonExtended> betty;
  float bettyJumpDur = 1;  // up and down
  float bettyJumpY = 150;  // her anchored y at the top
  engine::Handle<TriggerEmitter> rock;
  engine::Handle<engine::GameObject> rockTarget;
  float rocKSpeed = 250;
  float rockRotateDur = 1;  // one whole turn

  void Start() override;

 private:
  void Jump();
  void Rolled(engine::Collider2D& other);
};

// Registers Betty13 and the fields a scene fills.
void register_betty13(engine::TypeRegistry& r);
