#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two buttons open the sliding door for 1.5 s. The strong man dragged into
// the open doorway stops the closing door, and the prisoners walk out;
// without him the door shuts and the button works again. The level has no
// fail.
class Prison18 : public LevelBase {
 public:
  engine::AudioClipRef moveAudio, btn2Audio, btn1Audio, doorCloseAudio, doorOpenAudio;
  engine::Handle<ButtonExtended> btn1, btn2;
  engine::Handle<engine::GameObject> door, doorTarget, doorTarget2;
  engine::Handle<TriggerEmitter> muscle;  // the strong man, with a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> muslce2;  // him standing in the doorway
  engine::Handle<engine::GameObject> face1, face2;
  std::vector<engine::Handle<engine::GameObject>> guys, guysTargets;
  bool isDoorOpen = false;

  static constexpr float kOpenDelay = 0.3f, kSlideSeconds = 0.5f, kOpenFor = 1.5f, kStuckSeconds = 0.33f,
                         kWalkSeconds = 1;

  void Start() override;

 private:
  void Open();
  void Close();

  engine::Vec2 doorPos{};
};

// Registers Prison18 and the fields a scene fills.
void register_prison18(engine::TypeRegistry& r);
