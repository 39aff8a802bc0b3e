#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Cop 1 hit with the gun, and within a second the gun in cop 2's hand: cop
// 1 turns, sees it, and the cops fight while the prisoners walk out. Too
// slow, and cop 1 calms down for another try. The level has no fail.
class Prison17 : public LevelBase {
 public:
  engine::AudioClipRef fightAudio, yellAudio, hitAudio;
  std::vector<engine::Handle<engine::GameObject>> faces1, faces2;
  float speed = 150;
  engine::Handle<TriggerEmitter> gun;  // with a DraggableItem
  engine::Handle<engine::GameObject> gun2;
  std::vector<engine::Handle<engine::GameObject>> copFaces;  // cop 1 calm, hit, angry
  std::vector<engine::Handle<engine::GameObject>> cops;
  engine::Handle<engine::GameObject> fight;
  int stage = 0;  // 1 cop 1 hit, 2 the gun on cop 2
  std::vector<engine::Handle<engine::GameObject>> guys, poses;

  static constexpr float kToCalm = 1, kToFight = 1, kToWalk = 1, kBetween = 0.33f;

  void Start() override;

 private:
  void GunTouches(const engine::Collider2D& other);
  void AfterHit(engine::GameObject& cop1);
  void Fight();
  void WalkOut();
  void ShowFace(int from, int to);

  std::vector<engine::Vec3> poses2;
};

// Registers Prison17 and the fields a scene fills.
void register_prison17(engine::TypeRegistry& r);
