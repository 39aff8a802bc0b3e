#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A crying woman and a tissue: the tissue dragged onto her dries her tears
// and she smiles.
class Level257 : public engine::Component {
 public:
  engine::AudioClipRef mendilSound;  // the tissue's first pick-up
  engine::AudioClipRef cleanSound, smileSound;
  engine::Handle<TriggerEmitter> tissue;  // with a DraggableItem
  engine::Handle<engine::Image> woman;
  engine::SpriteRef womanHappy;

  static constexpr float kSmileAfter = 0.4f, kWinAfter = 1.5f;

  void Start() override;

 private:
  bool isPlayed = false;
};

// Registers Level257 and the fields a scene fills.
void register_level257(engine::TypeRegistry& r);
