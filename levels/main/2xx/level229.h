#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Five buttons worth 4, 2, 2, 1 and 1 balls fill ten slots, each from its
// own list; only the right order of presses fills every slot.
class Level229 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // a ball shows
  engine::Handle<ButtonExtended> button4;
  engine::Handle<ButtonExtended> button2_1;
  engine::Handle<ButtonExtended> button2_2;
  engine::Handle<ButtonExtended> button1_1;
  engine::Handle<ButtonExtended> button1_2;
  using Balls = std::vector<engine::Handle<engine::GameObject>>;
  Balls b4Balls;  // each button's slots, in the order it fills them
  Balls b21Balls;
  Balls b22Balls;
  Balls b11Balls;
  Balls b12Balls;
  engine::Handle<engine::GameObject> allBallsT;  // its ten children are the slots
  bool wait = false;
  Balls allBalls;

  void Start() override;
  void ButtonAction(int count, const Balls& list, ButtonExtended& button);
  // The filling routine: shows up to count hidden balls of list, one every
  // 0.4 s, skipping those already shown.
  void _Action(int count, const Balls& list, ButtonExtended& button);
  void CheckSuccess();
  void Res();

 private:
  void Fill(int left, const Balls* list, std::size_t from);
  std::vector<ButtonExtended*> Buttons() const;

  static constexpr std::size_t kSlots = 10;
  static constexpr float kBallSeconds = 0.4f;
  static constexpr float kWinDelay = 1;
  static constexpr float kWrongDelay = 0.3f;
};

// Registers Level229 and the fields a scene fills.
void register_level229(engine::TypeRegistry& r);
