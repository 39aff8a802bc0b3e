#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Meteors fly at a village. Swiped up, the low mountains rise into their
// way; four meteors on the mountains win. A meteor on the village stops
// them all, and once its explosion and the wrong effect are over they fly
// again from the start, the mountains low.
class Level284 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<SwipeableItem> mountainsLow;
  engine::Handle<engine::GameObject> mountainsHigh;
  float meteorSpeed = 150;  // canvas units per second
  std::vector<engine::Handle<TriggerEmitter>> meteors;
  engine::TemplateRef explosionFxPrefab;  // an ExplosionFX
  engine::Handle<engine::GameObject> dir;  // its x axis is the meteors' way

  // Cleared by the reset and set by the win; nothing decides on it.
  bool over = false;

  static constexpr int kToWin = 4;
  static constexpr float kFlight = 5000, kWinDelay = 1;

  void Start() override;
  void Res();

 private:
  void Hit(std::size_t meteor, engine::Collider2D& other);
  engine::GameObject* Explode(const engine::GameObject& meteor);

  std::vector<engine::Vec2> meteorPoses;
  int count = 0;
};

// Registers Level284 and the fields a scene fills.
void register_level284(engine::TypeRegistry& r);
