#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// In the spaceship: three pumps blow up a helmet for Betty; two blows of the
// wrench crack and then break the window, and all that is loose is sucked
// out. With the helmet on only the aliens go.
class Betty19 : public LevelBase {
 public:
  static constexpr int kPumps = 3;

  engine::AudioClipRef goOutAudio, hit2Audio, hit1Audio, clickAudio;
  engine::Handle<engine::GameObject> crack;             // hidden at first
  engine::Handle<AnimationEventEmitter> wrenchAnim;     // the blow; hidden at first, with an animator
  engine::Handle<ButtonExtended> btn;                   // the pump
  int count = 0;                                        // pumps
  engine::Handle<TriggerEmitter> helm;                  // its DraggableItem is off at first
  engine::Handle<TriggerEmitter> wrench;                // with a DraggableItem
  engine::Handle<engine::GameObject> betty1, betty2;    // without and with the helmet
  engine::Handle<engine::GameObject> hole, alien1, alien2;
  engine::Vec2 wrenchPos;

  void Start() override;

 private:
  void Pump();
  void Helmet(engine::Collider2D& other);
  void Blow(engine::Collider2D& window);
  void FirstBlow();
  void SecondBlow(engine::GameObject& window);
  void SuckedOut(engine::GameObject& who, float turn);
};

// Registers Betty19 and the fields a scene fills.
void register_betty19(engine::TypeRegistry& r);
