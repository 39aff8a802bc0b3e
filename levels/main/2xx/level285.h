#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Baby turtles tremble while a snake hisses every 5 s. A tap on the big
// turtle pulls it into its shell; a swipe of the shell sends it flying at
// the snake (the level's animation "anim", which calls Win at its end) and
// the babies calm down.
class Level285 : public engine::Component {
 public:
  static constexpr float kHissEvery = 5;
  static constexpr const char* kBabyTween = "baby";

  engine::AudioClipRef snakeSound;
  engine::AudioClipRef headTouchSound;
  engine::AudioClipRef flySound;
  engine::Handle<ButtonExtended> turtleBig;
  engine::Handle<SwipeableItem> turtleBigSwipeable;  // hidden at start
  std::vector<engine::Handle<engine::GameObject>> babies;
  float shakeDur = 0.5f;  // seconds of one tremble
  float shakeStr = 5;     // tremble distance, canvas units
  int shakeVib = 10;      // the scene's; nothing reads it
  bool over = false;

  void Start() override;
  void Win();

 private:
  void HissLater();
  void HeadTouched();
  void Fly();
};

// Registers Level285 and the fields a scene fills.
void register_level285(engine::TypeRegistry& r);
