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

// Past the guards: two guards patrol with radar beams, and the agent is
// dragged to the door. A beam that touches him while he is visible sees him;
// a barrel hides him until he is dragged again.
class Agent12 : public LevelBase {
 public:
  engine::AudioClipRef windowAudio, inVarilAudio;
  float guardDur = 1;  // one patrol leg
  engine::Handle<engine::GameObject> guard1, guard2, guard1Target, guard2Target;
  engine::Handle<TriggerEmitter> agent;  // draggable; his image's alpha says whether he is visible
  engine::Handle<engine::GameObject> radar1, radar2;
  engine::Vec2 guard1Pos{}, guard2Pos{};

  static constexpr float kFailAfter = 0.5f, kBarrelScale = 1.1f, kBarrelSeconds = 0.5f;

  void Start() override;
  void LateUpdate() override;
  // The agent is seen: he can no longer be moved and the patrol stops.
  void Stop();

 private:
  void Patrol();
  void Entered(engine::Collider2D& other);
  void Visible(bool on);
};

// Registers Agent12 and the fields a scene fills.
void register_agent12(engine::TypeRegistry& r);
