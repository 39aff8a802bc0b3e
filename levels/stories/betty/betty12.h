#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A car ride: the handbrake stops the car and whoever is not belted flies
// out. With Betty's belt fastened first only the others go and she wins.
class Betty12 : public LevelBase {
 public:
  engine::AudioClipRef failAudio, handBreakAudio, kemerAudio;  // crash, handbrake, belt
  engine::Handle<TriggerEmitter> beltPiece;  // the loose end: a DraggableItem, a collider off at first
  engine::Handle<engine::GameObject> belt;   // fastened
  engine::Handle<engine::GameObject> betty;
  std::vector<engine::Handle<engine::GameObject>> guys;  // the other passengers
  engine::Handle<ButtonExtended> fren;                   // the handbrake
  engine::Handle<engine::GameObject> fren2;              // pulled
  engine::Handle<engine::GameObject> car;
  float carY = 5, carDur = 0.15f;  // the car's bump
  float flySpeed = 250;            // of a passenger flying out
  float rotateSpeed = 0.5f;        // seconds of one turn while flying
  engine::Handle<engine::GameObject> face1, face2;

  static constexpr float kAfterPull = 2;

  void Start() override;

 private:
  void Belt(bool on);
  void Pulled();
  void FlyOut(engine::GameObject& passenger);
};

// Registers Betty12 and the fields a scene fills.
void register_betty12(engine::TypeRegistry& r);
