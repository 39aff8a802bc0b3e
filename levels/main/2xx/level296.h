#pragma once

#include <vector>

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

// A troll on a bridge swings its club 2 s after the hero steps into its
// reach. A blow that misses cracks the bridge; the second miss breaks it
// and the troll falls (the win). A blow that hits starts the level again.
class Level296 : public engine::Component {
 public:
  engine::AudioClipRef hit1Sound, hit2Sound;
  engine::Handle<engine::GameObject> bridge;
  engine::Handle<engine::Image> trollImg;
  std::vector<engine::SpriteRef> trollSprites;  // resting, club raised, striking
  engine::Handle<TriggerEmitter> hero;          // with a DraggableItem and the steps' audio source
  engine::Handle<engine::GameObject> crack;     // hidden at start
  engine::Handle<engine::GameObject> fallingTroll;  // hidden at start

  static constexpr float kWindUp = 2, kAfterBlow = 0.5f, kFallToWin = 2.5f;

  void Start() override;

 private:
  void Strike();
  void Blow();
  void Missed();
  void Pose(std::size_t sprite);
  void Show(const engine::Handle<engine::GameObject>& what, bool on);
  void Reset();

  engine::Vec2 heroStartPos{};
  bool isHeroSafe = true;
  bool isTrollHitting = false;
  int count = 0;
  engine::Handle<DraggableItem> heroItem;
};

// Registers Level296 and the fields a scene fills.
void register_level296(engine::TypeRegistry& r);
