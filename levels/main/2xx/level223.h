#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A man asleep and dreaming: only the piece tagged "Player" (the alarm
// clock) wakes him when it is dragged onto him.
class Level223 : public engine::Component {
 public:
  engine::AudioClipRef blinkSound, wakeSound;
  engine::Handle<TriggerEmitter> man;
  engine::Handle<engine::Image> manImage;
  engine::SpriteRef manAwakeSprite;
  engine::Handle<engine::GameObject> dream, sleep;

  static constexpr float kWakeSoundAfter = 0.3f, kWinAfter = 1.3f;

  void Start() override;
  // The solved step: the dream and the sleep marks go, the wake sound and
  // then the win follow.
  void Success();
};

// Registers Level223 and the fields a scene fills.
void register_level223(engine::TypeRegistry& r);
