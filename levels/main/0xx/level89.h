#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A fisher with a bare rod, a worm and three apples. The apples only fall;
// the worm dropped on the rod baits it, the fish swims to the hook and the
// fisher is happy.
class Level89 : public engine::Component {
 public:
  engine::AudioClipRef snapSound;
  engine::Handle<engine::Button> apple1Off;
  engine::Handle<engine::Button> apple2Off;
  engine::Handle<engine::Button> apple3Off;
  engine::Handle<engine::GameObject> apple1On;  // inactive at start
  engine::Handle<engine::GameObject> apple2On;
  engine::Handle<engine::GameObject> apple3On;
  engine::Handle<TriggerEmitter> kurt;  // the worm; its object also carries a DraggableItem
  engine::Handle<engine::GameObject> fish;
  engine::Handle<engine::GameObject> oltaOff;  // the bare rod
  engine::Handle<engine::GameObject> oltaOn;   // the baited rod, inactive at start
  engine::Handle<engine::Image> guy;
  engine::SpriteRef guyHappy;

  void Start() override;

 private:
  void Bait();
  void Caught();
};

// Registers Level89 and the fields a scene fills.
void register_level89(engine::TypeRegistry& r);
