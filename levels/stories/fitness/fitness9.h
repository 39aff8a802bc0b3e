#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Stretching bands, each fixed at one end with a handle at the other: every
// handle dragged onto its own band's target hooks there; all hooked win.
class Fitness9 : public LevelBase {
 public:
  engine::AudioClipRef stretchAudio;
  std::vector<engine::Handle<engine::GameObject>> items;     // the bands: anchored position the fixed end, width the length
  std::vector<engine::Handle<engine::GameObject>> itemsBtn;  // their handles, each with a DraggableItem and a TriggerEmitter
  int count = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  void Hook(std::size_t i, engine::Collider2D& other);
};

// Registers Fitness9 and the fields a scene fills.
void register_fitness9(engine::TypeRegistry& r);
