#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonTrigger;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Whack-a-mole: aliens and cats pop up from their holes at random. Every
// alien hit, and the one hidden in the box, wins; a cat hit loses.
class Joe16 : public engine::Component {
 public:
  engine::AudioClipRef boxHitAudio, boxBounceAudio;
  engine::Handle<engine::GameObject> weapon;  // the hammer over the tapped item
  float catMaxHeight = 150, alienMaxHeight = 250;  // how far each pops up
  engine::Handle<ButtonTrigger> box;
  engine::Handle<engine::GameObject> explodeFX;
  int boxHitCount = 0;
  engine::Handle<ButtonTrigger> alien2;  // inside the box
  std::vector<engine::Handle<ButtonTrigger>> aliens, cats;
  engine::AudioClipRef alienHitSound;
  std::vector<engine::Vec3> startPosesAlien, startPosesCat;
  int counter = 0;  // aliens hit
  bool over = false, resetted = false;

  static constexpr int kBoxHitsToOpen = 3;
  static constexpr float kPopSeconds = 0.25f, kUpSeconds = 1, kMinDelay = 0.5f, kMaxDelay = 2.5f;
  static constexpr float kBoxGrow = 0.15f, kBoxHitSoundAfter = 0.3f;

  void Start() override;
  void Init();
  void MoveUpAndDown(engine::GameObject& item, bool isCat);

 private:
  void Swing(const engine::GameObject& over);
  void AlienHit(ButtonTrigger& alien);
  void BoxHit();
  bool AllHit() const { return counter == static_cast<int>(aliens.size()) + 1; }
  void Res(engine::Vec2 pos);
};

// Registers Joe16 and the fields a scene fills.
void register_joe16(engine::TypeRegistry& r);
