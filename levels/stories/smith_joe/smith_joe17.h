#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Smith under a barrel creeps up on a vampire who looks right, ahead and
// left by turns: walking while he looks left fails, reaching him knocks him
// out and wins.
class SmithJoe17 : public LevelBase {
 public:
  engine::AudioClipRef fallAudio, hitAudio, headTurnAudio;
  engine::Handle<engine::AudioSource> walkAS;
  engine::Handle<engine::GameObject> faceR, faceM, faceL, faceD;
  engine::Handle<engine::GameObject> vamp;
  float maxY = 175;  // the anchored x Smith must pass to reach the vampire
  engine::Handle<TriggerEmitter> barrel;
  engine::Handle<engine::GameObject> barrelSnapped;
  engine::Handle<ButtonExtended> btn;  // takes presses once the barrel is on Smith
  bool move = false;
  float speed = 150;
  engine::Handle<engine::GameObject> smith;
  engine::Handle<engine::GameObject> smith2;  // striking, hidden at the start
  engine::Handle<engine::GameObject> smith2Arm1, smith2Arm2;
  engine::Handle<engine::GameObject> face1, face2;

  void Start() override;
  void Update() override;

 private:
  engine::Routine DO();
  void BarrelIn(engine::Collider2D& other);
  void Pressed();
  void Walk(bool on);
  void Strike();
  void Struck();
};

// Registers SmithJoe17 and the fields a scene fills.
void register_smith_joe17(engine::TypeRegistry& r);
