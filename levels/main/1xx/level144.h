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

// Aliens and cats pop up at random. Every alien of one wave must be hit (the
// weapon jumps over it); hitting a cat brings them all back for a new wave.
class Level144 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> weapon;
  float catMaxHeight = 150;  // how far each rises, in anchored units
  float alienMaxHeight = 250;
  std::vector<engine::Handle<ButtonTrigger>> aliens;
  std::vector<engine::Handle<ButtonTrigger>> cats;
  engine::AudioClipRef alienHitSound;
  std::vector<engine::Vec3> startPosesAlien;  // world positions at start
  std::vector<engine::Vec3> startPosesCat;
  int counter = 0;  // aliens hit in this wave

  void Start() override;

 private:
  void Init();
  void MoveUpAndDown(engine::GameObject& item, bool cat);
  void MoveWeaponOver(const engine::GameObject& item);
  void AlienPressed(ButtonTrigger& alien);
  void CatPressed(ButtonTrigger& cat);
};

// Registers Level144 and the fields a scene fills.
void register_level144(engine::TypeRegistry& r);
