#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// The three ropes that tie the tractor cut, then the tractor driven over
// the nine weed patches.
class Emily15 : public engine::Component {
 public:
  engine::AudioClipRef kutukAudio, traktorAudio;
  engine::Handle<TriggerEmitter> emily;  // cleans the patches it touches
  engine::SpriteRef farmCleanSprite;
  std::vector<engine::Handle<ButtonExtended>> ropes;  // each with a picture
  std::vector<engine::SpriteRef> ropeSprites;         // rope i cut
  engine::Handle<DraggableItem> farm;                 // off until the ropes are cut
  int ropeCount = 0;
  int farmCount = 0;  // patches cleaned

  static constexpr int kRopes = 3, kPatches = 9;
  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void Cut(size_t i);
  void OnEnter(engine::Collider2D& other);
};

// Registers Emily15 and the fields a scene fills.
void register_emily15(engine::TypeRegistry& r);
