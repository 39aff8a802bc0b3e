#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Zombies walk at Joe. The bucket filled at the sewer and emptied over his
// head changes him, and the zombies turn friendly; their arrival loses.
class SmithJoe33 : public LevelBase {
 public:
  engine::AudioClipRef kalpAudio, dropWaterAudio, bounceAudio;
  std::vector<engine::Handle<engine::Image>> zombies;  // element 3 sets everyone's walk
  engine::SpriteRef zombies2;
  engine::Handle<engine::GameObject> zombie3Target;
  std::vector<engine::Handle<engine::GameObject>> hearts;
  engine::Handle<engine::Image> joe;
  engine::SpriteRef joe2;
  engine::Handle<TriggerEmitter> bucket;  // also an image, a DraggableItem and a FollowRectTransform
  engine::SpriteRef bucket2;              // the full bucket
  engine::Handle<engine::GameObject> bucketB, bucketDropping, drop;
  float zombieSPeed = 100;

  void Start() override;

 private:
  std::vector<engine::Image*> Zombies() const;
  void BucketTouches(engine::Collider2D& other);
  void Poured();
};

// Registers SmithJoe33 and the fields a scene fills.
void register_smith_joe33(engine::TypeRegistry& r);
