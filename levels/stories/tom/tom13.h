#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The woman tapped lies down, and her socks can then be taken to Tom.
class Tom13 : public engine::Component {
 public:
  engine::AudioClipRef yatirmaAudio, sockAudio;
  engine::Handle<ButtonExtended> btn;  // on the standing woman
  engine::Handle<engine::GameObject> woman1, woman2;
  engine::Handle<TriggerEmitter> socks;  // its DraggableItem is off at first
  engine::Handle<engine::GameObject> sock1, sock2, tom1, tom2;

  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void OnWoman();
  void OnSocksTaken();
  void OnSocks(engine::Collider2D& other);
};

// Registers Tom13 and the fields a scene fills.
void register_tom13(engine::TypeRegistry& r);
