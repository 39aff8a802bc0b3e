#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Hungry Betty dreams of food; the fruit brought to her feeds her.
class Betty10 : public LevelBase {
 public:
  engine::AudioClipRef smileAudio, eatAudio, karinAudio;  // smile, eating, a rumbling stomach
  std::vector<engine::Handle<engine::Image>> items;       // the thoughts, shown in turn
  engine::Handle<TriggerEmitter> fruit;                   // with a DraggableItem
  engine::Handle<engine::GameObject> betty;               // sways
  engine::Handle<engine::GameObject> face1, face2;        // hungry, smiling
  engine::Handle<engine::GameObject> mouth;
  engine::Handle<engine::GameObject> bubble;

  void Start() override;

 private:
  engine::Routine PlayAudio();
  void Fed(engine::Collider2D& other);
  void Eaten();
};

// Registers Betty10 and the fields a scene fills.
void register_betty10(engine::TypeRegistry& r);
