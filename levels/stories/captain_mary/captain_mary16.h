#pragma once

#include <array>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Three explorers walk right through the cave by themselves. Stones stop
// them; stepping past the first plate drops a rock on the spider, past the
// second brings the cracked roof down. All three at the finish wins; the
// spider or a falling rock touching one fails.
class CaptainMary16 : public LevelBase {
 public:
  static constexpr int kExplorers = 3;

  engine::AudioClipRef blipAudio, batAudio, spiderFallAudio, guyFallAudio, rocksFallAudio;
  std::vector<engine::Handle<engine::GameObject>> guys;  // each carries a TriggerEmitter
  std::array<bool, kExplorers> finished{};
  engine::Handle<engine::GameObject> fallingRock, fallingRockTarget;
  engine::Handle<engine::GameObject> spider1;
  std::vector<engine::Handle<engine::Image>> spider2;  // the squashed spider, hidden
  std::array<bool, kExplorers> isTouching{};           // held by a stone
  std::vector<engine::Handle<engine::GameObject>> rocks;  // of the roof, hidden
  engine::Handle<engine::GameObject> crack, broken;
  float speed = 100;
  float bottom = -450;  // where the roof's rocks land
  engine::Handle<engine::GameObject> guy2;  // shown falling when a rock hits

  void Start() override;
  void Update() override;

 private:
  void Entered(size_t i, engine::Collider2D& other);
  void RockOnSpider();
  void RoofDown();
};

// Registers CaptainMary16 and the fields a scene fills.
void register_captain_mary16(engine::TypeRegistry& r);
