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

// A bear near a beehive: the hive dropped on its head sends it running.
class Betty7 : public LevelBase {
 public:
  engine::AudioClipRef beeAudio;
  engine::Handle<engine::GameObject> content;  // not read
  std::vector<engine::Handle<engine::GameObject>> stars;  // pulse
  engine::Handle<TriggerEmitter> beeHive;                 // draggable
  engine::Handle<engine::GameObject> bear1;               // at rest
  engine::Handle<engine::GameObject> bear2;               // running
  engine::Handle<engine::GameObject> beeHiveFloor;

  static constexpr float kRunSpeed = 250, kWinAfter = 2.5f;

  void Start() override;

 private:
  void Dropped(engine::Collider2D& other);
};

// Registers Betty7 and the fields a scene fills.
void register_betty7(engine::TypeRegistry& r);
