#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The level's own component; the puzzle runs on the cat.
class Level205 : public engine::Component {};

// The cat that jumps the gap: only once it has eaten (grown big) does the
// jump reach the far side. The jump and the fall are the cat's animator
// states "anim2" and "anim1"; their events call Win, Fail and Res.
class Level205_cat : public engine::Component {
 public:
  engine::AudioClipRef fallSound;
  engine::AudioClipRef jumpSound;
  engine::AudioClipRef eatSound;
  engine::Handle<engine::Button> btn;  // the jump button
  bool big = false;

  void Start() override;
  void Jump();
  // Anything that reaches the cat is food.
  void Eat(engine::GameObject& food);
  void Res();
  void Fail();
  void Win();

 private:
  void SetCollider(bool on);

  static constexpr float kBigScale = 1.5f;
  static constexpr float kGrowSeconds = 0.5f;
};

// Registers Level205, Level205_cat and the fields a scene fills.
void register_level205(engine::TypeRegistry& r);
