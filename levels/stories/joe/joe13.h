#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two swipe areas swiped at once, with two fingers: the woman runs off one
// way and the wolves the other.
class Joe13 : public engine::Component {
 public:
  engine::AudioClipRef winAudio;
  engine::Handle<ButtonExtended> btn1, btn2;
  engine::Handle<SwipeableItem> swipe1, swipe2;
  std::vector<engine::Handle<engine::GameObject>> wolf;
  engine::Handle<engine::GameObject> woman;
  float speed = 300;  // units a second
  bool over = false;
  bool leftSwiped = false, rightSwiped = false;

  static constexpr float kRunTo = 5000, kWinAfter = 2;

  void Start() override;
  void CheckWin();
};

// Registers Joe13 and the fields a scene fills.
void register_joe13(engine::TypeRegistry& r);
