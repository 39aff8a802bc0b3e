#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A spider that must first touch the spot tagged "Enemy", which turns it
// green, and then be dropped on the boy (tagged "Player"), who flies away;
// the boy ignores it before. The other objects glide back when let go.
class Level148 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> startBois, finalBois;  // the boy before and after
  engine::Handle<engine::GameObject> boiFinal;              // the flying boy's rectangle
  engine::Handle<TriggerEmitter> spider;                    // with an Image and a DraggableItem
  engine::SpriteRef spiderGreen;
  std::vector<engine::Handle<DraggableItem>> otherItems;
  engine::AudioClipRef spiderTurnAudio, boyFlyAudio;
  bool spiderTurned = false;
  std::vector<engine::Vec2> otherPoses;
  bool over = false;

  static constexpr float kGlideSeconds = 1, kFlyToX = 143, kFlySeconds = 2;

  void Start() override;

 private:
  void SpiderTouched(engine::Collider2D& other);
};

// Registers Level148 and the fields a scene fills.
void register_level148(engine::TypeRegistry& r);
