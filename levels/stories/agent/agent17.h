#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The bomb in the wall: the x-ray viewer passed over its hiding place shows
// it, then two hammer blows on the place crack it and break it open.
class Agent17 : public LevelBase {
 public:
  engine::AudioClipRef hit2Audio, hit1Audio;
  engine::Handle<engine::GameObject> bombXray, bombXrayPos;  // the x-ray picture, held at the fixed point
  bool isSeen = false;
  engine::Handle<TriggerEmitter> xRay, hammer;  // draggable
  engine::Handle<engine::GameObject> crack1, crack2;
  engine::Handle<AnimationEventEmitter> hammerHitting;  // its animator has the state "anim"
  engine::Vec2 hammerPOs{};

  void Start() override;
  void LateUpdate() override;

 private:
  void HammerEnter(engine::Collider2D& other);
  void BlowEnded();
};

// Registers Agent17 and the fields a scene fills.
void register_agent17(engine::TypeRegistry& r);
