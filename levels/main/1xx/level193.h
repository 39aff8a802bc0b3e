#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A bird wants the kernel of a walnut. Let go of the walnut while it
// touches the height zone ("heighttrig") and it falls to the ground and
// cracks; the kernel fed to the bird ("birdtrig") wins. A low drop does
// nothing.
class Level193 : public engine::Component {
 public:
  engine::AudioClipRef fallSound, eatSound;
  engine::Handle<TriggerEmitter> walnutIn;  // the kernel
  // With a TriggerEmitter and an animator whose state "anim" cracks it.
  engine::Handle<DraggableItem> walnut;
  engine::Handle<engine::GameObject> walnutEndPos;  // the ground point it lands on
  bool walnuttouch = false;

  static constexpr float kFall = 0.7f, kCrack = 0.5f, kWinDelay = 0.5f;

  void Start() override;

 private:
  void Dropped();
  void Cracked();
  void Fed(engine::Collider2D& other);

  bool fed_ = false;
};

// Registers Level193 and the fields a scene fills.
void register_level193(engine::TypeRegistry& r);
