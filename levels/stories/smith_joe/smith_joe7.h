#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Smith has to freeze in a pose before the henchmen walk in: his right arm
// turned up, his left arm turned down, each locking at its mark, and him
// on his spot.
class SmithJoe7 : public LevelBase {
 public:
  engine::AudioClipRef snapAudio, guysComeAudio;
  engine::Handle<RotateableItem> armR, armL;
  engine::Handle<TriggerEmitter> smith;
  engine::Handle<engine::GameObject> smithSnapped;  // hidden at the start
  std::vector<engine::Handle<engine::GameObject>> badGuys;
  std::vector<engine::Handle<engine::GameObject>> badGuysTargets;  // one per henchman

  // Where each arm locks, and the angle it is then set to.
  static constexpr float kRightLock = 85, kRightPose = 90;
  static constexpr float kLeftLock = -20, kLeftPose = -25;
  static constexpr float kComeAfter = 8;

  void Start() override;
  void Update() override;

 private:
  void Stays(engine::Collider2D& other);
  void GuysCome();
};

// Registers SmithJoe7 and the fields a scene fills.
void register_smith_joe7(engine::TypeRegistry& r);
