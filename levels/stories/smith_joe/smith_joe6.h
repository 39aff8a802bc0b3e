#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

// Smith slides along the roofs and jumps each gap when pressed close to its
// edge; a slide to the edge drops him. The henchman keeping watch must be
// knocked out with the brick before Smith jumps the second gap.
class SmithJoe6 : public LevelBase {
 public:
  engine::AudioClipRef guyFallAudio, tuglaHitAudio, jumpAudio, fallAudio, slideAudio;
  engine::Handle<TriggerEmitter> brick1;  // carries a DraggableItem
  engine::Handle<engine::GameObject> badGuy1;
  engine::Handle<engine::GameObject> badGuy1Face1, badGuy1Face2;
  bool isTOuching1 = false;
  float fallPos = -377;
  engine::Handle<ButtonExtended> smith;
  engine::Handle<engine::GameObject> smithRT;
  // The first edge, the landing after it, the second edge, the landing
  // after it, the goal.
  std::vector<engine::Handle<engine::GameObject>> poses;
  int state = 0;  // 0 waiting, 1 to the first edge, 2 to the second, -1 in a jump
  float smithSpeed = 100;
  float distReq = 70;
  engine::Handle<engine::GameObject> disclaimMark;  // scaled to 0 at the start

  void Start() override;

 private:
  void Pressed();
  void Released();
  void Hit();
  void Slide(int to, bool fallsAtTheEnd);
  void Jump(int to);
  void Fall();
  void Spotted();
  bool near(int pose) const;
};

// Registers SmithJoe6 and the fields a scene fills.
void register_smith_joe6(engine::TypeRegistry& r);
