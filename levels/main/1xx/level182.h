#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class SwipeableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A sad horse: swiping the star (a wish on a shooting star) makes it happy.
// The wizard only plays its animation when pressed and the branch drifts
// back when let go; neither changes anything.
class Level182 : public engine::Component {
 public:
  engine::AudioClipRef wizSound;
  engine::Handle<SwipeableItem> star;
  engine::Handle<engine::GameObject> startSwiped;  // shown after the swipe
  engine::Handle<engine::Image> horseSad, horseHappy;
  engine::Handle<ButtonExtended> wiz;  // with an Animator
  engine::Handle<DraggableItem> dal;   // the branch
  engine::Vec2 dalPos{};               // the branch's world start position
  bool over = false;

  static constexpr float kDriftSeconds = 1, kFadeSeconds = 0.5f, kWinDelay = 1;

  void Start() override;

 private:
  void Swiped();
  void WizardPressed();
};

// Registers Level182 and the fields a scene fills.
void register_level182(engine::TypeRegistry& r);
