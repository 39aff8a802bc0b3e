#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The box gives out the family's things one per press, in random order;
// each dropped on a door sends its owner through that door. Everyone
// through their own door wins; an owner through a wrong one reloads.
class Family20 : public engine::Component {
 public:
  engine::AudioClipRef humanDisappearAudio;
  engine::AudioClipRef humanSlideAudio;
  engine::AudioClipRef putItemToRoomAudio;
  engine::AudioClipRef boxClickAudio;
  std::vector<engine::Handle<TriggerEmitter>> items;  // still in the box, hidden; each with a DraggableItem
  engine::Handle<engine::GameObject> dad;
  engine::Handle<engine::GameObject> mom;
  engine::Handle<engine::GameObject> girl;
  engine::Handle<engine::GameObject> boy;
  engine::Handle<ButtonExtended> box;
  bool resetted = false;

  static constexpr float kWinAfter = 1;

  void Start() override;
  // Won once every owner has gone through a door and none through a wrong one.
  void Win();

 private:
  void Give();
  void OnItem(TriggerEmitter& item, engine::Collider2D& other);
  void Res();
};

// Registers Family20 and the fields a scene fills.
void register_family20(engine::TypeRegistry& r);
