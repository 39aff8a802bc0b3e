#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Setting sail: five swipes of the winch wind the anchor up, a swipe of the
// rope hoists the new sail; the second of the two tasks finished wins.
class CaptainMary2 : public LevelBase {
 public:
  engine::AudioClipRef capaAudio, sail2Audio;
  engine::Handle<SwipeableItem> vana;  // the winch
  engine::Handle<engine::GameObject> capa1;  // the chain; its height is what is let out
  engine::Handle<SwipeableItem> halat;  // the rope
  engine::Handle<engine::GameObject> sail1, sail2;
  int count = 0;  // winch turns done, 0 to 5

  // The chain's height after each turn.
  static constexpr float kChainHeights[5] = {370, 289, 188, 122, 0};
  static constexpr float kTurnSeconds = 0.75f;

  void Start() override;

 private:
  void WinchSwiped();
  void RopeSwiped();
};

// Registers CaptainMary2 and the fields a scene fills.
void register_captain_mary2(engine::TypeRegistry& r);
