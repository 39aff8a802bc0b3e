#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The modem hides behind the sofa, which falls back whenever it is let go:
// held up with one finger, its switch pressed with another ends the kids'
// screen time and wins.
class Family10 : public engine::Component {
 public:
  engine::AudioClipRef clickAudio;
  engine::Handle<ButtonExtended> btnSofa;
  engine::Handle<ButtonExtended> btnModem;
  engine::Handle<engine::GameObject> items1;  // the kids on their screens
  engine::Handle<engine::GameObject> items2;  // the kids playing

  static constexpr float kWinAfter = 1;

  void Start() override;
};

// Registers Family10 and the fields a scene fills.
void register_family10(engine::TypeRegistry& r);
