#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Eight coins to collect: four in the piggy bank, freed by the hammer, and
// four buried in the sand, pulled out by the magnet; every coin tapped wins.
class Family11 : public engine::Component {
 public:
  engine::AudioClipRef collectAudio;
  engine::AudioClipRef breakAudio;
  engine::AudioClipRef coinFindAudio;
  engine::Handle<TriggerEmitter> hammer;  // with a DraggableItem
  engine::Handle<AnimationEventEmitter> hammerAnim;  // the swing, hidden until the hammer hits
  engine::Handle<engine::GameObject> piggy;
  engine::Handle<engine::GameObject> piggyBroken;
  std::vector<engine::Handle<engine::Image>> coinsInPiggy;  // hidden until the piggy bank breaks
  engine::Handle<TriggerEmitter> magnet;
  std::vector<engine::Handle<engine::GameObject>> magnetPoses;  // where found coins stick, in order
  std::vector<engine::Handle<engine::Image>> coinsInSand;       // not tappable until found
  engine::Handle<engine::GameObject> sad;
  engine::Handle<engine::GameObject> happy;
  int count = 0;  // coins collected
  engine::Vec2 hammerPos{};

  static constexpr int kCoins = 8;
  static constexpr float kPiggyWin = 0.5f, kSandWin = 1;

  void Start() override;

 private:
  void OnHammer(engine::Collider2D& other);
  void OnAnimationEvent(const std::string& name);
  void OnMagnet(engine::Collider2D& other);
  void Collect(engine::Image& coin, bool fromSand);
};

// Registers Family11 and the fields a scene fills.
void register_family11(engine::TypeRegistry& r);
