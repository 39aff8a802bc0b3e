#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The donuts bought from the guard bring out a loaf of bread; with the
// chisel hidden inside, the bread brought to Andy wins. It has no fail.
class Prison5 : public LevelBase {
 public:
  engine::AudioClipRef hideAudio;
  engine::Handle<engine::GameObject> kas, kas2;  // the donuts' receiver before and after
  engine::Handle<TriggerEmitter> donuts;         // with a DraggableItem
  engine::Handle<engine::GameObject> bread;      // "bread", with a TriggerEmitter and a DraggableItem
  engine::Handle<TriggerEmitter> chisel;         // with a DraggableItem
  engine::Handle<engine::GameObject> face1, face2;
  bool isChiselHidden = false;

  static constexpr float kPopOffset = 100, kPopSeconds = 0.75f, kHideSeconds = 0.75f;

  void Start() override;

 private:
  void DonutsGiven();
  void ChiselIn();
  void BreadBrought();
};

// Registers Prison5 and the fields a scene fills.
void register_prison5(engine::TypeRegistry& r);
