#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The villain's bare sole: the shoe dragged off uncovers it, and the feather
// scrubbed on it for more than 2 s makes him laugh, which wins.
class Agent11 : public LevelBase {
 public:
  engine::AudioClipRef laughAudio;
  engine::Handle<TriggerEmitter> shoe;            // draggable
  engine::Handle<engine::GameObject> tickleTrig;  // the sole, hidden while the shoe is on
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::Image> guyFace;
  engine::SpriteRef guyNormal, guyRed, guyLaough;
  engine::Handle<engine::GameObject> agentSad, agentHappy;
  engine::Handle<DraggableItem> brush;  // the feather, with a TriggerEmitter
  float timer = 0;                      // seconds scrubbed on the sole
  float mousePosChange = 0, mousePosChangeAmount = 0.2f, mousePosThreshold = 3;
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool isTouching = false;
  engine::Handle<engine::AudioSource> AS;  // the tickling, taken when the scene starts

  void Start() override;
  void Update() override;

 private:
  void Face(const engine::SpriteRef& look);
  void FeatherExit(engine::Collider2D& other);
};

// Registers Agent11 and the fields a scene fills.
void register_agent11(engine::TypeRegistry& r);
