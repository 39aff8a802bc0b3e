#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// A bomb counts down from five while it hops from spot to spot (0, 1, 2,
// 0 ...): on spot 0 it hops on by itself after a second, on the others at a
// tap. Going off on spot 0 blows the man away; anywhere else, or in the
// air, loses.
class SmithJoe37 : public LevelBase {
 public:
  engine::AudioClipRef dieAudio, expAudio, bombJumpAudio, tickAudio;
  engine::Handle<engine::GameObject> exp;  // hidden until the bomb goes off
  engine::Handle<engine::GameObject> bomb;
  std::vector<engine::Handle<engine::GameObject>> bombPoses;  // the spots 0, 1 and 2
  engine::Handle<ButtonExtended> bombButton;
  int bombPos = 0;  // -1 in the air
  engine::Handle<engine::Label> bombText;
  std::vector<engine::Handle<engine::GameObject>> face1, face2;  // on spot 0, elsewhere
  int lastTarget = -1;  // not read
  int nextTarget = 1;
  engine::Handle<engine::GameObject> man, manTarget;
  float bombJumpSpeed = 1;  // seconds of a jump

  void Start() override;

 private:
  void Throw(bool forced);
  void Land();
  void Faces(bool onSpot0);
  void Explode();
};

// Registers SmithJoe37 and the fields a scene fills.
void register_smith_joe37(engine::TypeRegistry& r);
