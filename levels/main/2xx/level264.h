#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class SwipeableItem;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A freezing man by a smothered campfire: a hat lies over the wood and
// clouds hide the sun. With the hat swiped off and no cloud left in the
// sun's trigger the level's animation "anim" plays: the sun lights the fire
// (PlaySound, CreateFire) and, at its end, Win makes the man laugh.
class Level264 : public engine::Component {
 public:
  static constexpr float kHatSeconds = 1;
  static constexpr float kWinDelay = 1;

  engine::AudioClipRef laughSound;
  engine::AudioClipRef hatSound;
  engine::AudioClipRef lightSound;
  engine::Handle<engine::GameObject> fire;  // hidden at start
  engine::Handle<engine::GameObject> mouth;
  engine::Handle<TriggerEmitter> sun;
  engine::Handle<SwipeableItem> hatTrig;
  std::vector<engine::Handle<engine::GameObject>> hat;  // its parts
  engine::Handle<engine::GameObject> hatFinalPos;
  std::vector<engine::Handle<DraggableItem>> clouds;  // the scene's; the level finds them all itself
  engine::Handle<engine::GameObject> smoke;
  int sunTouches = 0;  // colliders inside the sun's trigger now
  bool hatSwiped = false;

  void Start() override;
  void PlaySound();
  void CreateFire();
  void Win();
  void CheckWin();

 private:
  void HatOff();
};

// Registers Level264 and the fields a scene fills.
void register_level264(engine::TypeRegistry& r);
