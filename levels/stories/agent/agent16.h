#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The car race: the agent and the villains run to their cars, then both
// cars race right. The gate must be open for the agent and the villains'
// car needs a flat tyre: then the agent's car at the finish wins.
class Agent16 : public LevelBase {
 public:
  engine::AudioClipRef tekerAudio, doorOpenAudio, crashAudio;
  engine::Handle<engine::AudioSource> carAudio, runAudio;
  float runDur = 2, carSpeed = 200;
  engine::Handle<engine::GameObject> agent, agentTarget;
  engine::Handle<engine::GameObject> badguy1, badguy2, badguytarget;
  engine::Handle<TriggerEmitter> nail;  // draggable
  engine::Handle<engine::Image> carWhite;
  engine::SpriteRef carWhite2;  // with a flat tyre
  engine::Handle<ButtonExtended> button;
  engine::Handle<engine::GameObject> doorClosed, doorOpen1, doorOpen2;
  engine::Handle<engine::GameObject> exp;
  engine::Handle<TriggerEmitter> carAgent;
  engine::Handle<engine::GameObject> carBad;

  static constexpr float kRaceTo = 5000, kCrashFailAfter = 1;

  void Start() override;

 private:
  bool Flat() const;
  void Race();
  void Nailed(engine::Collider2D& other);
  void GateOpened();
  void CarEnter(engine::Collider2D& other);
  void StopCars();
};

// Registers Agent16 and the fields a scene fills.
void register_agent16(engine::TypeRegistry& r);
