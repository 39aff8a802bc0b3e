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

// The jump: the agent let go on the edge glides down to safety when he holds
// the open umbrella, and falls without it.
class Agent19 : public LevelBase {
 public:
  engine::AudioClipRef umbOpenAudio, flyAudio, fallAudio;
  float slowSpeed = 100, fastSpeed = 300;  // not read
  engine::Handle<TriggerEmitter> agent;    // draggable, with an image
  bool isFlying = false;                   // he is on the edge ("agentTrig")
  engine::SpriteRef agentWithUmbrella;
  engine::Handle<engine::GameObject> agentTarget;
  engine::Handle<ButtonExtended> umbClosed;
  engine::Handle<engine::GameObject> umbOpen;  // draggable, named "umbOpen"
  bool isUmbrealld = false;                    // he holds the umbrella

  static constexpr float kGlideSeconds = 2.5f, kFallSeconds = 1, kFallSpin = 450;

  void Start() override;

 private:
  void Entered(engine::Collider2D& other);
  void Dropped();
};

// Registers Agent19 and the fields a scene fills.
void register_agent19(engine::TypeRegistry& r);
