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

// The ship past the rocks: a whirlpool swallows it and brings it up at the
// other one; the good place wins, a wall fails.
class CaptainMary3 : public LevelBase {
 public:
  engine::AudioClipRef appearAudio, disappearAudio;
  engine::Handle<TriggerEmitter> ship;  // with the ship's DraggableItem
  engine::Handle<DraggableItem> whirl1, whirl2;
  bool canTouch = true;  // a whirlpool may take the ship
  int lastWhirl = 0;     // the whirlpool (1 or 2) the ship last came up at
  engine::Handle<engine::GameObject> frontWater;

  static constexpr float kSinkSeconds = 2, kAppearAfter = 1, kWinAfter = 3;

  void Start() override;

 private:
  void Entered(engine::Collider2D& other);
  void Exited(engine::Collider2D& other);
  void Sink(DraggableItem& at, DraggableItem& upAt, int cameUpAt);
  void Surface(DraggableItem& at, DraggableItem& upAt);
  DraggableItem* shipDrag();
};

// Registers CaptainMary3 and the fields a scene fills.
void register_captain_mary3(engine::TypeRegistry& r);
