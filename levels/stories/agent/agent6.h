#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// The time bomb: the blue cable cut while 31 to 19 s are left, then the red
// one at 21 s or less, defuses it; any other cut, or the clock at zero, sets
// it off.
class Agent6 : public LevelBase {
 public:
  engine::AudioClipRef explodeAudio, cutAudio, timerAudio;
  std::vector<engine::Handle<engine::GameObject>> items;  // the bomb and its parts
  engine::Handle<engine::Label> sayac;                    // the clock
  engine::Handle<TriggerEmitter> makas;                   // the scissors, with a DraggableItem
  float timer = 40;                                       // seconds left
  engine::Handle<engine::GameObject> exp;                 // hidden at the start
  int count = 0;                                          // cables cut inside their windows

  static constexpr float kBlueFrom = 19, kBlueTo = 31, kRedFrom = 0, kRedTo = 21;
  static constexpr float kFailAfter = 2;

  void Start() override;
  void Update() override;

 private:
  void Cut(engine::Collider2D& other);
  void GoOff();
};

// Registers Agent6 and the fields a scene fills.
void register_agent6(engine::TypeRegistry& r);
