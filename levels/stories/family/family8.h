#pragma once

#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The heads are on the wrong bodies and the baby's is in the box: the lid
// opened, the box turned upside down drops it out; each head dropped on its
// body's neck wins once all three are right. A head dropped where another
// sits knocks that one off in a random direction.
class Family8 : public engine::Component {
 public:
  engine::AudioClipRef babyHeadDropAudio;
  engine::AudioClipRef kapakAudio;  // the lid
  std::vector<engine::Handle<TriggerEmitter>> heads;  // dad, baby (in the box), mom, dog; each with a DraggableItem
  engine::Handle<engine::GameObject> redTrig;
  engine::Handle<engine::GameObject> greenTrig;
  engine::Handle<engine::GameObject> blueTrig;
  std::unordered_map<const engine::GameObject*, engine::Handle<TriggerEmitter>> places;  // the head on each place
  engine::Handle<ButtonExtended> lit;  // the box's lid
  engine::Handle<RotateableItem> box;  // switched off until the lid is open
  engine::Handle<engine::GameObject> greenTarget;  // where the baby's head lands
  engine::Handle<engine::GameObject> faces1;
  engine::Handle<engine::GameObject> faces2;
  bool isBoxOpen = false;  // turned over

  static constexpr int kBabyHead = 1;
  static constexpr float kLidUp = 200, kKnockedOff = 150, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void OnLid();
  void OnHead(TriggerEmitter& head, engine::Collider2D& other);
  engine::GameObject* HeldBy(const TriggerEmitter& head) const;
  bool Holds(const engine::Handle<engine::GameObject>& place, int head) const;
};

// Registers Family8 and the fields a scene fills.
void register_family8(engine::TypeRegistry& r);
