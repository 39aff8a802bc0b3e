#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Betty hitch-hikes. The honey dragged off lures the bee after it; a sting
// on her raised thumb swells it so big that a car stops for her.
class Betty11 : public LevelBase {
 public:
  engine::AudioClipRef biteAudio, arabaAudio, beeAudio;  // the sting, the car, the bee
  engine::Handle<TriggerEmitter> bee;                    // hidden at first
  engine::Handle<DraggableItem> honey;
  float beeMaxSpeed = 150;
  float beeCurSpeed = 0;
  float beeDistToComeOut = 60;  // the bee follows the honey when farther than this
  float acc = 0.2f;             // share of the way to its goal speed, each frame
  engine::Handle<engine::GameObject> honeyRT, beeRT;  // set at start
  engine::Handle<RotateableItem> arm;
  engine::Handle<engine::GameObject> finger2;  // the swollen finger
  engine::Handle<engine::GameObject> car, carTarget;
  engine::Handle<engine::GameObject> betty;

  static constexpr float kRaised = -10;  // the arm counts as raised from this angle

  void Start() override;
  void Update() override;

 private:
  void Stung(engine::Collider2D& other);
  void CarComes();
};

// Registers Betty11 and the fields a scene fills.
void register_betty11(engine::TypeRegistry& r);
