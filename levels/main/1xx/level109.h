#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A rabbit, its box and a trap: with the trap dragged into the rabbit's way,
// pressing the box sends the rabbit running into the trap. Without it the
// rabbit reaches its box and the run is set up again.
class Level109 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> box;  // with a UI image
  engine::SpriteRef boxClosed, boxOpen;
  engine::Handle<engine::GameObject> rabbitShadow;  // the rabbit waiting at its place
  // Its object carries a circle collider, off at start, and an audio source
  // with its running sound.
  engine::Handle<TriggerEmitter> rabbit;
  engine::Handle<engine::Image> trap;  // dragged: it carries a DraggableItem
  engine::SpriteRef trapClosed;
  engine::Vec2 rabbitStartPos{};
  engine::tween::TweenRef t;  // the rabbit's run

  static constexpr float kRunSeconds = 3, kWinDelay = 1;

  void Start() override;

 private:
  void Release();
  void Caught();
  void Res();
};

// Registers Level109 and the fields a scene fills.
void register_level109(engine::TypeRegistry& r);
