#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tweener.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The chase: the agent and the villain run for their goals. The button
// under the cover sends the car; the car that hits the villain wins, and the
// agent reaching his goal first fails.
class Agent9 : public LevelBase {
 public:
  engine::AudioClipRef hitAudio;
  engine::Handle<engine::AudioSource> carAudio, runAudio;
  engine::AudioClipRef pushAudio, kapakOpenAudio;
  float guySpeed = 150, carSpeed = 250;
  engine::Handle<engine::GameObject> agent, badguy, car;  // the villain carries a TriggerEmitter
  engine::Handle<engine::GameObject> agentTarget, badguyTarget, carTarget;
  engine::Handle<engine::GameObject> red, green;
  engine::Handle<ButtonExtended> closed, open;  // the cover, and the button under it

  void Start() override;

 private:
  void Bob(engine::GameObject& runner, float delay);
  // The runner's straight run to the goal at guySpeed, tween id id.
  engine::tween::Tweener<engine::Vec2>& Run(engine::GameObject& runner, const engine::GameObject& goal, const char* id);
  void Pushed();
  void Hit(engine::Collider2D& other);
};

// Registers Agent9 and the fields a scene fills.
void register_agent9(engine::TypeRegistry& r);
