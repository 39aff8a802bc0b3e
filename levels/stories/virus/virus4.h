#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A sick man walks towards the others. Dragged in through the door, he is
// shut in; the door then has to be taken away within two seconds, or he
// comes out again. Reaching the others fails, and the level starts over in
// place.
class Virus4 : public engine::Component {
 public:
  engine::AudioClipRef doorAudio;
  engine::Handle<engine::Image> door;  // its box collider and DraggableItem off at the start
  engine::SpriteRef doorOpenSprite, doorCloseSprite;
  float sickSpeed = 100;
  engine::Handle<TriggerEmitter> sick;  // with a DraggableItem and an audio source
  engine::Handle<engine::GameObject> sickTarget;
  engine::Handle<engine::GameObject> sickRT;
  engine::Handle<DraggableItem> sickDI;
  engine::Vec2 doorStartPos{}, sickStartPos{};
  bool isDoorRemoved = false;
  float doorMinDist = 50;
  bool over = false;
  bool firstTouch = false;

  static constexpr float kShutFor = 2, kReached = 20, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void WentIn();
  void ShutTimeUp();
  void Restore();
  void SetDoorBox(bool on);
  void PlaySickSound();
};

// Registers Virus4 and the fields a scene fills.
void register_virus4(engine::TypeRegistry& r);
