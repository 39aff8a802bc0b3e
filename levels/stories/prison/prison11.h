#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The meat on the bone fed to the guard; the bare bone then prises the
// screw loose, and the screw dragged onto its place wins. The level has no
// fail.
class Prison11 : public LevelBase {
 public:
  engine::AudioClipRef eatAudio, hitAudio;
  bool eaten = false;
  engine::Handle<TriggerEmitter> bone;  // with a DraggableItem
  engine::Handle<engine::GameObject> meat;
  engine::Handle<engine::GameObject> guyFace1, guyFace2;
  engine::Handle<TriggerEmitter> screw;  // "screw", its DraggableItem off until it is loose
  engine::Handle<engine::GameObject> face1, face2, screwSnapped, fingers, boneSnapped;

  static constexpr float kEatSeconds = 0.75f, kLoosen = 40, kLoosenSeconds = 0.75f;

  void Start() override;
  // Called by the scene's animation: the hit sounds at every second call.
  void PlayHit();

 private:
  void BoneTouches(const engine::Collider2D& other);
  void ScrewTouches(const engine::Collider2D& other);

  int i = 0;
};

// Registers Prison11 and the fields a scene fills.
void register_prison11(engine::TypeRegistry& r);
