#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Bats in the cave: every few seconds warnings mark Mary's row and a
// crewman's, and a bat flies in from each side along them. Both bats in one
// empty row meet and explode; a bat that meets a person fails.
class CaptainMary11 : public LevelBase {
 public:
  engine::AudioClipRef expAudio;
  float maxX = 1050;  // the bats start this far from the middle
  engine::Handle<engine::GameObject> warning1, warning2;  // hidden
  engine::Handle<TriggerEmitter> bat1, bat2;
  float timer = 0;
  float timerMax = 2;    // from a flight's end to the next warnings
  float warningDur = 2;  // the warnings show this long before the bats start
  float batDur = 200;    // one crossing; the scene gives a playable one
  bool waiting = true;   // counting toward the next warnings
  engine::Handle<DraggableItem> maryguy, guy1, guy2;
  engine::Handle<engine::GameObject> exp;  // hidden

  void Start() override;
  void Update() override;

 private:
  void Warn();
  void Fly();
  void BatEntered(engine::Collider2D& other);
};

// Registers CaptainMary11 and the fields a scene fills.
void register_captain_mary11(engine::TypeRegistry& r);
