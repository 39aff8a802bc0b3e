#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The hat turned upside down becomes a boat: dragged onto the water it
// floats there, Joe jumps in and it carries him off into the distance.
class SmithJoe12 : public LevelBase {
 public:
  engine::AudioClipRef goAudio;
  engine::AudioClipRef jumpAudio;
  engine::Handle<RotateableItem> hat;  // also carries a trigger and a draggable, off at the start
  engine::Handle<engine::GameObject> hatPlaced;  // the hat as a boat, hidden at the start
  engine::Handle<engine::GameObject> joe;
  engine::Handle<engine::GameObject> hat2;  // where Joe sits in the boat
  engine::Handle<engine::GameObject> hatPlacedTarget;
  float scaleTarget = 0.4f;
  float moveDur = 3;
  float jumpDur = 1.5f;
  float jumpPower = 150;
  engine::Handle<engine::GameObject> face1, face2;

  void Start() override;
  void Update() override;

 private:
  void HatIn(engine::Collider2D& other);
  void Landed();
};

// Registers SmithJoe12 and the fields a scene fills.
void register_smith_joe12(engine::TypeRegistry& r);
