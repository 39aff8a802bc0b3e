#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A car on a three-lane road: people come down random lanes towards it and a
// bat climbs each lane behind it. Swipes change lanes; the bow on the car
// shoots back down its lane every two seconds. Eight people passed win; a
// person hit or a bat at the car's line loses.
class SmithJoe25 : public LevelBase {
 public:
  engine::AudioClipRef crashAudio, killAudio, shootAudio, carSwipeAudio;
  int count = 0;  // people passed
  int countMax = 8;
  float carY = -170;  // the car's line
  engine::Handle<SwipeableItem> swiper;  // option 0 one lane up the index, option 1 one down
  int curCarPos = 1;
  std::vector<engine::Handle<engine::GameObject>> carPoses;
  float zombieSpeed = 250;  // the people's speed
  float spawnRateMin = 1, spawnRateMax = 2;
  float timer = 0;
  float nextSpawnRate = 0;
  engine::Handle<engine::GameObject> humanPrefab;  // a hidden person, copied for each one
  engine::Handle<engine::GameObject> car;
  std::vector<engine::Handle<engine::GameObject>> zombiePos, zombieTargetPos;  // each lane's top and bottom
  std::vector<std::vector<engine::Handle<engine::GameObject>>> humans =
      std::vector<std::vector<engine::Handle<engine::GameObject>>>(3);
  float batSpeed = 50;
  std::vector<engine::Handle<engine::GameObject>> bats;  // one a lane
  engine::Handle<TriggerEmitter> arrow;                // hidden between shots
  engine::Handle<engine::GameObject> arrowRT;
  engine::Handle<engine::GameObject> arrowParent;  // the bow

  void Start() override;
  void Update() override;

 private:
  bool Ready() const;
  void Swiped(int step);
  engine::Routine Bow();
  void Spawn();
  bool People(float dt);
  void Bats(float dt);
};

// Registers SmithJoe25 and the fields a scene fills.
void register_smith_joe25(engine::TypeRegistry& r);
