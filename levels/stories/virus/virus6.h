#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The doorbell brings a delivery box. Sprayed clean and handed to the man it
// wins; handed to him unclean it fails and the level reloads.
class Virus6 : public engine::Component {
 public:
  engine::AudioClipRef doorAudio;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> door, doorOpen;
  // Hidden at the start; with a DraggableItem, an animator (off) and an
  // AnimationEventEmitter.
  engine::Handle<TriggerEmitter> box;
  engine::Handle<engine::GameObject> spray;  // collider "spray", DraggableItem
  engine::Vec2 sprayPos{};
  bool isClean = false;
  bool resetted = false;

  void Start() override;

 private:
  void Opened();
  void BoxMet(engine::Collider2D& other);
  void Cleaned();
  void Fail();
};

// Registers Virus6 and the fields a scene fills.
void register_virus6(engine::TypeRegistry& r);
