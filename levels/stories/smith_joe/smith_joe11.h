#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Smith cut on the knife bleeds; his blood dropped into the sea draws the
// shark, which leaps onto the helicopter's leg and holds on.
class SmithJoe11 : public LevelBase {
 public:
  engine::AudioClipRef jumpAudio;
  engine::AudioClipRef bloodAudio;
  engine::Handle<engine::GameObject> smith;  // only his anchored x is watched
  float minX = -266;
  engine::Handle<engine::GameObject> blood;  // starts hidden; draggable, with a trigger
  engine::Handle<engine::GameObject> copterLeg;
  engine::Handle<engine::GameObject> shark;
  engine::Handle<engine::GameObject> sharkWater;

  void Start() override;
  void Update() override;

 private:
  void BloodIn(engine::Collider2D& other);
};

// Registers SmithJoe11 and the fields a scene fills.
void register_smith_joe11(engine::TypeRegistry& r);
