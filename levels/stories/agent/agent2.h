#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class ExplosionFX;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// The parcel bomb: opened, its fuse burns for 3 s. Shut in the safe before
// then, it goes off inside and the level is won; left out, it explodes.
class Agent2 : public LevelBase {
 public:
  engine::AudioClipRef exlodeInsideAudio, explodeOutsideAudio;
  engine::Handle<engine::AudioSource> tickAudio;
  engine::AudioClipRef unwrapAudio, kasaCloseAudio, kasaOpenAudio;
  engine::Handle<ButtonExtended> package;
  engine::Handle<TriggerEmitter> bomb;  // with a DraggableItem
  engine::Handle<engine::GameObject> fire, fireTarget;
  engine::Handle<ExplosionFX> exp;  // hidden at the start
  bool isTouch = false;             // the bomb is on the safe's trigger
  engine::Handle<engine::GameObject> faceNormal, faceScared;
  engine::Handle<engine::Image> safe;  // carries a ButtonExtended
  engine::SpriteRef safe1, safe2;      // shut and open

  static constexpr float kFuseSeconds = 3, kFailAfter = 0.5f;

  void Start() override;

 private:
  void ParcelTapped();
  void SafeTapped();
  void FuseEnds();
};

// Registers Agent2 and the fields a scene fills.
void register_agent2(engine::TypeRegistry& r);
