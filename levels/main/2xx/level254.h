#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// The 5 dragged onto the 3 (or the 3 onto the 5) makes them swap places,
// and the child is happy. A digit let go elsewhere glides home.
class Level254 : public engine::Component {
 public:
  engine::AudioClipRef happySound;
  engine::Handle<engine::Image> kid;
  engine::SpriteRef kidHappySprite;
  engine::Handle<DraggableItem> five;  // its object carries the TriggerEmitter
  engine::Handle<DraggableItem> three;
  engine::Vec2 fivePos{};
  engine::Vec2 threePos{};
  bool over = false;

  void Start() override;

 private:
  void WireGlide(DraggableItem& digit, const engine::Vec2& home);
  void Swap();
  void Arrived();

  static constexpr float kGlideSeconds = 1;
  static constexpr float kWinAfter = 1;
};

// Registers Level254 and the fields a scene fills.
void register_level254(engine::TypeRegistry& r);
