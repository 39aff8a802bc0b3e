#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A hungry fly outside a closed window, the food under a cloche. A tap
// opens the window and a swipe takes the cloche off; once both are done
// the fly comes in to eat (the level's animation "anim", which calls
// PlayEatSound and, at its end, Win).
class Level246 : public engine::Component {
 public:
  static constexpr float kWindowSeconds = 0.5f;
  static constexpr float kClocheSeconds = 1;
  static constexpr float kClocheAngle = -33;  // degrees about z

  engine::AudioClipRef clocheSound;
  engine::AudioClipRef openWindowSound;
  engine::AudioClipRef flySound;
  engine::AudioClipRef eatSound;
  engine::Handle<ButtonExtended> window;
  engine::SpriteRef windowOpen;
  bool isWindowOpen = false;
  bool isClocheOpen = false;
  engine::Handle<SwipeableItem> cloche;
  engine::Handle<engine::GameObject> clocheEndPos;

  void Start() override;
  void PlayEatSound();
  void Win();

 private:
  void OpenWindow();
  void LiftCloche();
  void StartFly();
};

// Registers Level246 and the fields a scene fills.
void register_level246(engine::TypeRegistry& r);
