#pragma once

#include "core/level_base/level_base.h"
#include "engine/context/context_static.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A bad guy walks up to Andy. The hat handed to the gang member brings out
// a bandana; worn on Andy's head when the bad guy arrives, it sends him on
// past (a win), else the level fails at his arrival.
class Prison2 : public LevelBase {
 public:
  engine::AudioClipRef laughAudio, hatAudio;
  // Starts of the level in this run, reloads included.
  static engine::ContextStatic<int> openCount;
  float speed = 100;  // the bad guy's walk, units per second
  engine::Handle<engine::GameObject> badGuy1, badGuy1Target, badGuy2, badGuy2Target;
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<TriggerEmitter> hat;  // with a DraggableItem
  engine::Handle<engine::Image> gangMember;
  engine::SpriteRef gangMember2;
  engine::Handle<TriggerEmitter> bandana;  // with a DraggableItem, off until it has popped out
  engine::Handle<engine::Image> hatOnHead;  // its image on: Andy wears the bandana

  static constexpr float kPopOffset = 50, kPopSeconds = 0.5f;

  void Start() override;

 private:
  void HatGiven();
  void BandanaOn();
  void BadGuyArrives();
};

// Registers Prison2 and the fields a scene fills.
void register_prison2(engine::TypeRegistry& r);
