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

// A hovering dragon breathes fire 2 s after the hero steps into its reach.
// The lake lying on the dragon by then flows into its mouth and puts the
// fire out (the win); otherwise the hero must be out of reach when the fire
// comes, or he burns and starts again.
class Level291 : public engine::Component {
 public:
  engine::AudioClipRef dragonOpenMuhtSound, fireSound, smokeSound;
  engine::Handle<engine::GameObject> dragon;
  engine::Handle<engine::Image> dragonImg;
  std::vector<engine::SpriteRef> dragonSprites;  // mouth closed, mouth open
  engine::Handle<TriggerEmitter> hero;           // with a DraggableItem and the steps' audio source
  engine::Handle<TriggerEmitter> lake;           // with a DraggableItem
  engine::Handle<engine::GameObject> fire;       // shown by its scale
  std::vector<engine::Handle<engine::GameObject>> smokes;
  engine::Handle<engine::GameObject> dragonMouth;

  static constexpr float kHover = 35, kHoverSeconds = 0.5f, kWindUp = 2, kFlowSeconds = 1, kWinDelay = 1,
                         kFireScale = 1.25f, kFireGrow = 0.5f, kFireShrink = 0.3f;

  void Start() override;

 private:
  void Strike();
  void Blow();
  void Flow();
  void Mouth(bool open);
  void Reset();

  engine::Vec2 heroStartPos{};
  bool isHeroSafe = true;
  bool isDragonFiring = false;
  bool isLakeOnDragon = false;
  engine::Handle<DraggableItem> heroItem;
};

// Registers Level291 and the fields a scene fills.
void register_level291(engine::TypeRegistry& r);
