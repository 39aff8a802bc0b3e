#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty's boat leaks. The bucket bails it (filled from the boat's water,
// poured into the sea) twice; only then does the plug come loose, and the
// plug in the hole wins. The fishing rod is only dragged about.
class Betty2 : public LevelBase {
 public:
  engine::AudioClipRef kovaFillAudio, kovaEmptyAudio, smileAudio;
  engine::Handle<engine::GameObject> boat;
  float boatYChange = -40;  // the anchored y the boat rocks towards
  float boatYChangeDur = 2;
  engine::Handle<engine::GameObject> betty, betty2;  // worried, smiling
  engine::Handle<TriggerEmitter> kova;               // with a DraggableItem
  engine::Handle<engine::Image> kovaNormal;          // its sprite tells whether it is full
  engine::SpriteRef kovaNormalEmpty, kovaNormalFull;
  engine::Handle<engine::GameObject> kovaEmptying;
  engine::Handle<engine::GameObject> water1, water2;  // high, low
  engine::Handle<TriggerEmitter> plug;                // with a DraggableItem, off at first
  engine::Handle<engine::GameObject> plugPlugged, waterDrop;
  engine::Handle<DraggableItem> olta;

  void Start() override;

 private:
  void ToFront(engine::GameObject& piece);
  void BucketAt(engine::Collider2D& other);
  void PlugAt(engine::Collider2D& other);
};

// Registers Betty2 and the fields a scene fills.
void register_betty2(engine::TypeRegistry& r);
