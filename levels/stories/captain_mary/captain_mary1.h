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

// The hidden map: laid on its place, it asks for the candle; the candle
// brought to it shows the map's last picture and wins. Nothing fails.
class CaptainMary1 : public LevelBase {
 public:
  engine::AudioClipRef appearAudio, hmm;
  engine::Handle<TriggerEmitter> mapDraggable;
  engine::Handle<engine::GameObject> stage1, stage2, stage3;
  engine::Handle<DraggableItem> candle;  // disabled until the map lies in place
  engine::Handle<TriggerEmitter> candle2;  // its image is disabled until the candle comes

  void Start() override;

 private:
  void MapEntered(engine::Collider2D& other);
  void CandleEntered(engine::Collider2D& other);
};

// Registers CaptainMary1 and the fields a scene fills.
void register_captain_mary1(engine::TypeRegistry& r);
