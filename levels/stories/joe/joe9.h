#pragma once

#include <array>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A three-lane road: zombies and people walk down it at random. Swiped
// from lane to lane, the car runs over ten zombies and wins; a person run
// over loses.
class Joe9 : public engine::Component {
 public:
  using Lanes = std::array<std::vector<engine::Handle<engine::GameObject>>, 3>;

  engine::AudioClipRef zombieHitAudio, carSwipeAudio;
  int count = 0;       // zombies run over
  float carY = -170;   // below it, what is in the car's lane is hit
  engine::Handle<SwipeableItem> swiper;  // its first option steers right, its second left
  int curCarPos = 1;   // the car's lane, 0 to 2
  std::vector<engine::Handle<engine::GameObject>> carPoses;  // the car's place in each lane
  float zombieSpeed = 250;  // units a second, people too
  float spawnRateMin = 1, spawnRateMax = 2;  // seconds between two spawns
  float timer = 0;
  float nextSpawnRate = 0;
  engine::TemplateRef zombiePrefab, humanPrefab;
  engine::Handle<engine::GameObject> car;
  std::vector<engine::Handle<engine::GameObject>> zombiePos, zombieTargetPos;  // per lane: where they appear and go
  Lanes zombies, humans;
  bool over = false, resetted = false;

  static constexpr int kLanes = 3, kZombiesToWin = 10;
  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Steer(int by);
  void Spawn();
  void Walk(int lane, float dt);
  void Res();
};

// Registers Joe9 and the fields a scene fills.
void register_joe9(engine::TypeRegistry& r);
