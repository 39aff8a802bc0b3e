#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Both ropes of the hanging barrel cut let it fall; the plug in its socket
// blows up the tank. When both falls have played out, in either order, the
// level is won; it cannot be lost.
class SmithJoe39 : public LevelBase {
 public:
  engine::AudioClipRef dieAudio, tankExpAudio, varilHitAudio;
  engine::Handle<engine::AudioSource> varilAudio;  // the barrel rolling
  engine::AudioClipRef ropeAudio;
  engine::Handle<AnimationEventEmitter> left;   // on the barrel; its animator is off until both ropes are cut
  engine::Handle<AnimationEventEmitter> right;  // on the tank; its animator is off until it blows up
  engine::Handle<TriggerEmitter> clipper;
  engine::Handle<engine::GameObject> ropeL2, ropeR2;  // the ropes, cut
  engine::Handle<engine::GameObject> smoke;
  engine::Handle<TriggerEmitter> plug;
  engine::Handle<engine::GameObject> plugSnapped;
  bool leftDone = false, rightDone = false;

  void Start() override;

 private:
  void Cut(engine::Collider2D& rope);
  void BarrelFalls();
  void Plugged();
  void TankBlows();
};

// Registers SmithJoe39 and the fields a scene fills.
void register_smith_joe39(engine::TypeRegistry& r);
