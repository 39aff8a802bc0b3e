#pragma once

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

// Corn for each chicken and the bone for the dog: the third fed item wins.
class Emily1 : public engine::Component {
 public:
  engine::AudioClipRef misirAudio, tavukAudio, dogAudio, winAudio;
  engine::Handle<TriggerEmitter> bone;                // with a DraggableItem
  std::vector<engine::Handle<TriggerEmitter>> corns;  // each with a DraggableItem
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappy;
  int count = 0;

  static constexpr int kToFeed = 3;
  static constexpr float kEatSeconds = 0.5f, kWinSoundAfter = 0.5f, kWinAfter = 1;

  void Start() override;
  void Win();

 private:
  void Feed(TriggerEmitter& piece, engine::Collider2D& at, const engine::AudioClipRef& sound);
};

// Registers Emily1 and the fields a scene fills.
void register_emily1(engine::TypeRegistry& r);
