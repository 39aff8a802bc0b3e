#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class EmilyImage;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A seed planted, then watered: the plant comes up three seconds later, and
// the sheep must be standing on the plot by then, or the plant is gone
// again after two seconds and the seed must be planted anew.
class Emily18 : public engine::Component {
 public:
  engine::AudioClipRef sulamaAudio, digAudio, kurekAudio, flowerAudio;
  engine::Handle<EmilyImage> emily;
  engine::Handle<TriggerEmitter> sheep;  // dragged
  engine::Handle<TriggerEmitter> seed;   // with a DraggableItem
  engine::Handle<TriggerEmitter> water;  // the can, with a DraggableItem
  engine::Handle<engine::GameObject> waterActive;  // the can pouring
  engine::Handle<engine::GameObject> waterFX;      // the spray
  engine::Handle<engine::GameObject> plant;
  engine::Handle<engine::GameObject> sheepOnPlant;
  bool isSheep = false;  // the sheep stands on the plot
  bool isSeed = false;   // a seed is planted
  std::array<engine::Vec2, 2> pos{};  // start of seed and can

  static constexpr float kPlantSeconds = 0.5f, kSpraySeconds = 1, kGrowAfter = 1, kWitherAfter = 2;
  static constexpr float kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnSeed(engine::Collider2D& other);
  void OnCan(engine::Collider2D& other);
  void Watered();
  void CanBack();
};

// Registers Emily18 and the fields a scene fills.
void register_emily18(engine::TypeRegistry& r);
