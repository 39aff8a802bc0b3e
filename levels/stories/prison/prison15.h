#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Three prisoners behind three cell doors, two cops on their round, the big
// exit door. A tapped cell door lets its prisoner run for the exit; a cop
// near prisoner 0 or 1 on the way fails the level, both out wins. Prisoner
// 2 is the decoy: out, he fails the level, but the cop who spots him takes
// him back and stays locked in his cell.
class Prison15 : public LevelBase {
 public:
  engine::AudioClipRef bigDoorCloseAudio, bigDoorAudio, moveAudio, doorOpenAudio;
  std::vector<engine::Handle<ButtonExtended>> jailDoors;  // each with an image
  std::vector<engine::SpriteRef> jailDoorSprites;          // [0] closed, [1] open
  std::vector<engine::Handle<engine::GameObject>> guys;    // [2] is the decoy
  engine::Handle<engine::Image> door;                      // the exit
  std::vector<engine::SpriteRef> doorSprites;              // [0] closed, [1] open
  engine::Handle<engine::GameObject> guyTarget, copTarget;
  float detectDistance = 200;
  std::vector<engine::Handle<engine::GameObject>> cops, copDisclaimer, poses;
  float copSpeed = 200;  // seconds a leg of the round
  std::vector<bool> isRunning;
  int copInJail = -1;

  static constexpr int kDecoy = 2;
  static constexpr float kRunSeconds = 1, kCloseAfter = 0.5f, kWinAfterCaught = 1.5f, kDecoyOutFail = 1, kHop = 30,
                         kHopSeconds = 0.5f, kSignSeconds = 0.75f, kBackSeconds = 1;

  void Start() override;
  void Update() override;

 private:
  engine::tween::TweenRef Round(engine::GameObject& cop, const int (&corners)[4]);
  void DoorTapped(int k);
  void AtExit(int k);
  void OpenClosedDoors();
  void Spotted(int cop, int prisoner);
  bool DoorClosed(int k) const;
  void SetExit(int sprite);

  engine::Vec2 guyPos{};
  engine::tween::TweenRef s1, s2;
  engine::TimerHandle c;
};

// Registers Prison15 and the fields a scene fills.
void register_prison15(engine::TypeRegistry& r);
