#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The table sawn through with strokes that alternate between its two sides:
// the fifth breaks it and the bee on it flies away.
class Emily8 : public engine::Component {
 public:
  engine::AudioClipRef beeAudio, sawAudio, breakAudio;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilySadSprite;
  engine::Handle<TriggerEmitter> saw;  // dragged by the player
  engine::Handle<engine::GameObject> table, tableBroken;
  engine::Handle<engine::GameObject> bee;
  int lastTouch = -1;  // side of the last stroke: 0 left, 1 right
  int count = 0;       // strokes that alternated
  bool over = false;

  static constexpr int kStrokes = 5;
  static constexpr float kHover = 50, kHoverSeconds = 1, kFlyTo = 5000, kFlySpeed = 200, kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnStroke(engine::Collider2D& other);
  void Break();
};

// Registers Emily8 and the fields a scene fills.
void register_emily8(engine::TypeRegistry& r);
