#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}

// A button and a bowl of soup: the button plays the scene's "anim" (which
// opens the way), then the soup carried to the only thing it can touch wins.
class Level118 : public engine::Component {
 public:
  static constexpr float kWinDelay = 0.5f;

  engine::AudioClipRef civiSokmeSound;
  engine::Handle<TriggerEmitter> soup;  // on the draggable soup
  engine::Handle<ButtonExtended> btn;
  engine::AudioClipRef bardakAudio;

  void Start() override;
  // The target of an event of the scene's "anim".
  void BardakSes();

 private:
  void press();
  void delivered();

  bool delivered_ = false;
};

// Registers Level118, the fields a scene fills and BardakSes.
void register_level118(engine::TypeRegistry& r);
