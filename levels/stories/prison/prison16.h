#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine

// Boxes that fall and stack: stacked so that they touch in exactly the
// right number of places with the marked box on its spot, they let the
// rope be pulled (a win). The level has no fail.
class Prison16 : public LevelBase {
 public:
  engine::AudioClipRef ropeAudio;
  bool isBoxOnPlace = false;
  engine::Handle<TriggerEmitter> theBox;
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  engine::Handle<ButtonExtended> rope;
  engine::Handle<engine::GameObject> rope2;
  // Each box also carries a DraggableItem, a collider and a TriggerEmitter, and "box" is in its name.
  std::vector<engine::Handle<engine::Rigidbody2D>> boxes;
  std::vector<engine::Handle<DraggableItem>> boxesDI;
  std::vector<engine::Handle<engine::Collider2D>> boxesC;
  int count = 0;  // box-to-box contacts, each counted by both its boxes

  static constexpr int kContacts = 6;
  static constexpr float kOnTop = 75, kAbove = 100;

  void Start() override;
  void Update() override;

 private:
  void Pulled();
};

// Registers Prison16 and the fields a scene fills.
void register_prison16(engine::TypeRegistry& r);
