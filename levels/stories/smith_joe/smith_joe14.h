#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Joe shoots at the sea monster's five arms: each arrow that hits fades one
// arm away and comes back at once, a miss comes back at the end of its
// flight, and the fifth hit kills the monster.
class SmithJoe14 : public LevelBase {
 public:
  engine::AudioClipRef dieAudio, hitAudio, arrowAudio;
  engine::Handle<TriggerEmitter> arrow;
  engine::Vec2 arrowPos;  // where every arrow comes back to
  engine::Handle<ButtonExtended> joe;
  int count = 0;
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<engine::GameObject> arrowRT;
  float arrowSpeed = 200;

  void Start() override;

 private:
  void Shoot();
  void Back();
  void ArrowIn(engine::Collider2D& other);
};

// Registers SmithJoe14 and the fields a scene fills.
void register_smith_joe14(engine::TypeRegistry& r);
