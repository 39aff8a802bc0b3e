#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A car and its gear lever: go alone drives the car forward, to the right,
// and fails; with the lever dragged into its slot (reverse) go drives it to
// the left and wins. Every collider the lever touches is its slot.
class Level192 : public engine::Component {
 public:
  engine::AudioClipRef carSound;
  engine::Handle<engine::GameObject> car;  // a UI rectangle
  engine::Handle<TriggerEmitter> kol;      // the lever, with a DraggableItem
  engine::Handle<engine::Button> btnGo;
  std::vector<engine::Vec2> pos{{}, {}};  // world start positions of the car and the lever
  bool isKolRight = false;

  static constexpr float kDrive = 5000, kSpeed = 600, kDecide = 2.5f;

  void Start() override;
  void Res();

 private:
  void Slot(engine::Collider2D& slot);
  void Go(engine::Button& go);
  DraggableItem* Lever() const;
};

// Registers Level192 and the fields a scene fills.
void register_level192(engine::TypeRegistry& r);
