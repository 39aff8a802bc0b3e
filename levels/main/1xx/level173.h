#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A big ball and a small ball made equal by pumping: each drop of a ball on
// the pump (tagged "Player") inflates it one step. Two pumps for the big one
// and four for the small one make them equal; one too many is wrong and
// lets both down again.
class Level173 : public engine::Component {
 public:
  static constexpr float kBigScale = 1.5f, kSmallScale = 0.75f;
  static constexpr float kReturnSeconds = 0.5f, kWinDelay = 0.5f;

  engine::AudioClipRef ses;
  std::vector<engine::Handle<engine::GameObject>> lose, win;
  engine::Handle<TriggerEmitter> top1, top3;  // each also with a DraggableItem
  int top1CountMax = 2;
  int top3CountMax = 4;
  int top1Count = 0;
  int top3Count = 0;
  float increase = 0.375f;
  engine::Vec3 top1Pos{}, top3Pos{};
  bool over = false;

  void Start() override;
  void Check();

 private:
  void Pumped(TriggerEmitter& ball, int& count, float baseScale, engine::Collider2D& other);
  void WireReturn(TriggerEmitter* ball, engine::Vec3 home);
  void SetScale(const engine::Handle<TriggerEmitter>& ball, float scale);
};

// Registers Level173 and the fields a scene fills.
void register_level173(engine::TypeRegistry& r);
