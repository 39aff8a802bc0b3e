#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// An angry monster glaring at a red bar: the paint dragged onto the bar
// fades it out, and the monster turns friendly once it has gone.
class Level261 : public engine::Component {
 public:
  engine::AudioClipRef angerSound, happySound;
  engine::Handle<engine::GameObject> monsterBad, monsterGood;
  engine::Handle<engine::Image> barRed;
  engine::Handle<TriggerEmitter> paint;  // with a DraggableItem

  static constexpr float kFadeSeconds = 1, kWinAfter = 1.5f;

  void Start() override;

 private:
  void Calm();

  bool over = false;
};

// Registers Level261 and the fields a scene fills.
void register_level261(engine::TypeRegistry& r);
