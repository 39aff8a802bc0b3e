#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}

// The truck too big for the gap: while it is dragged, a second finger
// pinches it smaller (or bigger), between 0.4 and 1.5 of its size; what
// first enters its trigger beyond the gap wins. The scale stays as the
// last pinch left it.
class Level30_truck : public engine::Component {
 public:
  engine::Handle<::DraggableItem> draggableItem;  // its own, taken when the scene starts
  float initialFingersDistance = 0;
  engine::Vec3 initialScale{1, 1, 1};
  float scaleMin = 0.4f;
  float scaleMax = 1.5f;
  bool over = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level30_truck and the fields a scene fills.
void register_level30_truck(engine::TypeRegistry& r);
