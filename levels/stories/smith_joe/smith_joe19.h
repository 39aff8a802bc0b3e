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

// Every second potion Dracula drinks sends him to the toilet. The shelf slid
// in front of the toilet door while he is inside keeps him there and wins;
// the third trip that finds the door free fails.
class SmithJoe19 : public LevelBase {
 public:
  engine::AudioClipRef doorCloseAudio, goToWCAudio, drinkAudio;
  int curCount = 0;    // potions since his last trip
  int totalCount = 0;  // potions in all
  engine::Handle<TriggerEmitter> dracula;
  // In front of the toilet door, inside the toilet, his place in the room.
  std::vector<engine::Handle<engine::GameObject>> poses;
  engine::SpriteRef bottleEmpty;
  engine::Handle<engine::GameObject> shelf;  // a TriggerEmitter and a DraggableItem, switched off at the start
  engine::Handle<engine::GameObject> door1, door2;
  bool isBlocked = false;

  static constexpr int kPerTrip = 2, kAllPotions = 6;
  static constexpr float kInside = 2;

  void Start() override;
  void LateUpdate() override;

 private:
  void Drinks(engine::Collider2D& potion);
  void Trip();
  void ToTheToilet();
  void Inside();
  void Back();
  engine::GameObject* pose(std::size_t i) const;
  void SwapDoor(bool open);
};

// Registers SmithJoe19 and the fields a scene fills.
void register_smith_joe19(engine::TypeRegistry& r);
