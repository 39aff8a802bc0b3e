#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The ring lock: the missing piece into its slot, then the three rings
// turned to point the same way for an unbroken second open it.
class CaptainMary14 : public LevelBase {
 public:
  engine::AudioClipRef openAudio, rotateAudio;
  engine::Handle<TriggerEmitter> hole;  // the empty slot
  engine::Handle<engine::GameObject> t2;  // the piece in place, hidden
  engine::Handle<engine::GameObject> ring1, ring2, ring3;  // each a ButtonTrigger and a RotateableItem
  float threshold = 10;  // degrees between neighbours that still count as aligned
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  float timer = 0;  // seconds aligned

  static constexpr float kHold = 1;

  void Start() override;
  void Update() override;

 private:
  void Slotted(engine::Collider2D& other);
  void Open();
};

// Registers CaptainMary14 and the fields a scene fills.
void register_captain_mary14(engine::TypeRegistry& r);
