#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}

// Find the hidden cat: move what hides it and tap it.
class Level214 : public engine::Component {
 public:
  std::vector<engine::Handle<DraggableItem>> items;  // what hides the cat; read by nothing
};

// On the background: it stays where it stood at the start whatever pushes
// it, put back after every frame's updates.
class Level214_bg : public engine::Component {
 public:
  engine::Vec2 pos{};

  void Start() override;
  void LateUpdate() override;
};

// On the cat (beside its ButtonExtended): the first press wins.
class Level214_cat : public engine::Component {
 public:
  void Start() override;
  void Pressed();
};

// Registers Level214, its companions and the fields a scene fills.
void register_level214(engine::TypeRegistry& r);
