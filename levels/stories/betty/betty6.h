#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/animation_curve.h"

class ShakeDetector;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A bear walks towards Betty. A shake drops the apple from the tree; on
// her head it knocks her over, and the bear that finds her lying leaves
// her be. Standing when the bear comes, or an apple that lands beside her,
// fails.
class Betty6 : public LevelBase {
 public:
  engine::AudioClipRef appleHitAudio, appleDropAudio;
  std::vector<engine::Handle<engine::GameObject>> betty1, betty2;  // before and after the hit
  engine::Handle<engine::GameObject> apple;                       // its collider is off until the shake
  engine::Handle<TriggerEmitter> appleTE;
  engine::Handle<engine::GameObject> appleTarget;
  float bearSpeed = 50;
  engine::Handle<engine::GameObject> bear;
  engine::Handle<engine::GameObject> betty;  // carries a DraggableItem
  engine::Handle<ShakeDetector> shakeDetector;
  engine::AnimationCurve gurva;  // her fall
  float minDist = 50;            // the bear has reached her closer than this
  bool isWin = false;            // the apple hit her head

  void Start() override;
  void Update() override;

 private:
  void Drop();
  void Hit(engine::Collider2D& other);
  void DisableDrag();
};

// Registers Betty6 and the fields a scene fills.
void register_betty6(engine::TypeRegistry& r);
