#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The boy afraid of the balloon: every item flies back when let go, but
// any of them touching the balloon pops it and the boy smiles.
class Level40 : public engine::Component {
 public:
  std::vector<engine::Handle<DraggableItem>> items;
  std::vector<engine::Vec2> itemsStartPoses;  // world x, y of each item at start
  engine::Handle<engine::Image> boy;
  engine::SpriteRef smile;
  engine::Handle<engine::GameObject> heart;
  engine::Handle<engine::Image> balon;
  engine::SpriteRef bomImage;  // the popped balloon
  bool over = false;

  float returnSpeed = 100;  // world units per second
  float stepSeconds = 1;

  void Start() override;
  // Pops the balloon and wins; the balloon calls it on every contact.
  void Bom();

 private:
  void SendBack(std::size_t index);
};

// On the balloon, whose trigger it watches for the level.
class level40_balon : public engine::Component {
 public:
  engine::Handle<::Level40> Level40;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level40, level40_balon and the fields a scene fills.
void register_level40(engine::TypeRegistry& r);
