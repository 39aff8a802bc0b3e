#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class RotateableItem;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The doorbell opens the door and Cindy walks in. The stick, turned down to
// -80 degrees, clicks in and can be dragged: dropped on the open door before
// she is in, it sends her away and wins; her arrival shuts the door and fails.
class Fitness3 : public LevelBase {
 public:
  engine::AudioClipRef open2Audio, openAudio;  // the door, both together
  engine::AudioClipRef bellAudio;
  float cindySpeed = 100;
  engine::Handle<ButtonExtended> btn;      // the doorbell
  engine::Handle<RotateableItem> baston;   // with a TriggerEmitter and a DraggableItem, off at the start
  engine::Handle<engine::GameObject> bastonSnapped;  // the stick across the door
  engine::Handle<engine::GameObject> cindy, target1, target2;
  engine::Handle<engine::GameObject> face1, face2;
  bool isRotated = false;
  engine::Handle<engine::GameObject> door1, door2;  // shut, open

  static constexpr float kClickAngle = -80, kDoorAfter = 0.5f, kShutAfter = 0.5f, kFailAfter = 0.5f,
                         kWinAfter = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void Bell();
  void Opened();
  void StickTouched(engine::Collider2D& other);
  void DoorSounds();
};

// Registers Fitness3 and the fields a scene fills.
void register_fitness3(engine::TypeRegistry& r);
