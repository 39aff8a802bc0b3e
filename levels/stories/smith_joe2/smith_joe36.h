#pragma once

#include <functional>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Joe and an enemy pace the floors of a building; four buttons open and
// close its trapdoors. Joe must reach the ground through the middle floor's
// right trapdoor, the enemy through its left one; the wrong trapdoor, or Joe
// meeting the enemy, loses.
class SmithJoe36 : public LevelBase {
 public:
  engine::AudioClipRef switchAudio, fallAudio;
  float posMax = 373, posMin = -177;  // the walkers turn here
  float height1 = -208, height0 = -562;  // the middle floor and the ground
  float midPoint = 100;
  engine::Handle<engine::GameObject> joe;    // carries a TriggerEmitter; empty while he falls
  engine::Handle<engine::GameObject> enemy;  // empty for good once it falls
  std::vector<engine::Handle<ButtonExtended>> buttons;
  std::vector<engine::Handle<engine::GameObject>> levers, platforms;  // trapdoors 0, 1 top; 3, 2 middle
  std::vector<bool> buttonsStates = std::vector<bool>(4, false);  // trapdoor i is open
  float moveSpeed = 150;
  float joeDir = -1, enemyDir = -1;
  int joeHeight = 2;  // 2 top floor, 1 middle floor, 0 on the way down or on the ground
  int count = 1;      // good falls

  void Start() override;
  void Update() override;

 private:
  void Flip(int i);
  bool Open(int i) const;
  void Walk(engine::GameObject& walker, float& dir, float size, float facingRight);
  void Fall(engine::Handle<engine::GameObject>& field, float y, std::function<void()> outcome);
  void JoeStep(engine::GameObject& j);
  void EnemyStep(engine::GameObject& e);
  void WinCheck();
  void JoeTouches(engine::Collider2D& other);
};

// Registers SmithJoe36 and the fields a scene fills.
void register_smith_joe36(engine::TypeRegistry& r);
