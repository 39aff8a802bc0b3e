#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Animator;
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// A cannon under "15 x 15 x 15 = 45": tapping its head cycles three aims,
// the fuse fires. A shot from aim 1 or 2 turns one x into a plus; with both
// hit the sum is right and the level is won.
class Level123 : public engine::Component {
 public:
  static constexpr float kReloadTime = 1.5f;
  static constexpr float kWinDelay = 1;

  engine::Handle<engine::Label> t;  // the equation
  engine::Handle<ButtonExtended> fitilBtn;  // the fuse
  engine::Handle<ButtonExtended> kafaBtn;   // the cannon's head
  // The head drawn in aim 1, 2 and 3; exactly one is shown.
  engine::Handle<engine::GameObject> top1;
  engine::Handle<engine::GameObject> top2;
  engine::Handle<engine::GameObject> top3;
  engine::AudioClipRef topSound;
  int curState = 3;
  bool isTop1Hit = false;
  bool isTop2Hit = false;
  // Set by the winning hit: no later shot wins again.
  bool over = false;
  std::string t2 = "15 + 15 x 15 = 45";
  std::string t3 = "15 x 15 + 15 = 45";
  std::string t4 = "15 + 15 + 15 = 45";

  void Start() override;

  // Animation events: the shot of aim 1 or 2 hits its sign.
  void Top1Hit();
  void Top2Hit();

 private:
  void Turn();
  void Fire();
  void Show(const std::string& text);
  void Won();
  engine::Handle<engine::Animator> animator_;
};

// Registers Level123, the fields a scene fills and the methods its shots
// call.
void register_level123(engine::TypeRegistry& r);
