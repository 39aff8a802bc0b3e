#pragma once

#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// Balls dragged onto each other: the one not smaller swallows the other and
// grows; the fourth merge makes Tom smile.
class Tom4 : public engine::Component {
 public:
  engine::AudioClipRef snapAudio, smileAudio;
  std::vector<engine::Handle<TriggerEmitter>> balls;  // each with a DraggableItem and a collider
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomFaceHappySprite;

  static constexpr float kStartSize = 0.5f, kGrowth = 0.15f, kMergeSeconds = 0.5f, kWinAfter = 1;
  static constexpr int kMergesToWin = 4;

  void Start() override;

 private:
  void OnBall(TriggerEmitter& a, engine::Collider2D& other);

  int count = 0;
  std::unordered_map<const TriggerEmitter*, float> flags;  // a ball's size
};

// Registers Tom4 and the fields a scene fills.
void register_tom4(engine::TypeRegistry& r);
