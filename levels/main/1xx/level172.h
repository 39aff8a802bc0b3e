#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A cat dragged off one side of the screen comes back in from the other,
// because its twin always stands one screen width away. It must eat the
// drumstick and the cheese (objects "but" and "cheese") before the fish;
// the fish first freezes both cats, shows the wrong effect and sets the
// food and the cat back.
class Level172 : public engine::Component {
 public:
  static constexpr float kWinDelay = 0.5f, kWrongDelay = 0.5f;

  engine::AudioClipRef eatSound;
  engine::Handle<engine::GameObject> canvas;  // its width is the wrap distance
  engine::Handle<engine::GameObject> cat1, cat2;  // each with a DraggableItem and a TriggerEmitter
  DraggableItem* cat1DG = nullptr;  // looked up at start
  DraggableItem* cat2DG = nullptr;
  bool cat1Pressing = false, cat2Pressing = false;
  engine::Handle<engine::GameObject> but, cheese, fish;
  engine::Vec2 cat1SP{}, butSP{}, cheeseSP{}, fishSP{};
  int count = 0;

  void Start() override;
  void LateUpdate() override;
  void asd(engine::Collider2D& coll);
  void Res();

};

// Registers Level172 and the fields a scene fills.
void register_level172(engine::TypeRegistry& r);
