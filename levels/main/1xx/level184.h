#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Items hang on springs and are pulled up and down between fixed limits;
// the key pulled down into the lock opens the door.
class Level184 : public engine::Component {
 public:
  float itemsMiny = 0, itemsMaxy = 0;  // limits of the items' anchored y
  engine::AudioClipRef yayPressSound, yayReleaseSound, doorOpenSound;
  engine::Handle<TriggerEmitter> key;
  std::vector<engine::Handle<DraggableItem>> items;
  std::vector<engine::Handle<engine::GameObject>> itemsRT;  // their rectangles, filled when the scene starts
  bool over = false;

  static constexpr float kWinDelay = 0.5f;

  void Start() override;
  void LateUpdate() override;

 private:
  void Unlocked();
};

// On a spring picture whose top stays put: it stretches down to the item
// hanging on it.
class Level184_yay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;  // the item's rectangle
  engine::Handle<engine::GameObject> rt;      // its own, taken when the scene starts

  void Start() override;
  void LateUpdate() override;
};

// Registers Level184, Level184_yay and the fields a scene fills.
void register_level184(engine::TypeRegistry& r);
