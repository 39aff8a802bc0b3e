#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Animator;
class TypeRegistry;
}  // namespace engine

// Invisible buttons lie over the hidden places of the picture. Each found
// place keeps a tick mark for good; the last one wins. The snake, dragged
// into anything, only startles the horse, once.
class Level183 : public engine::Component {
 public:
  engine::AudioClipRef atSound;  // the horse
  std::vector<engine::Handle<ButtonExtended>> btns;  // each with an Image
  engine::Handle<TriggerEmitter> snake;
  engine::Handle<engine::Animator> horse;
  int count = 0;

  static constexpr float kTickSeconds = 1000000;  // a tick that stays

  void Start() override;

 private:
  void Found(ButtonExtended& place);
  void Startled();
};

// Registers Level183 and the fields a scene fills.
void register_level183(engine::TypeRegistry& r);
