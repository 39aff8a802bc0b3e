#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/scheduler.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Customers crowded together: dragged apart until no two stand closer than
// minDist, the level is won.
class Virus1 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> customers;  // each with a DraggableItem
  float minDist = 50;
  bool over = false;

  static constexpr float kCheckEvery = 0.2f;

  void Start() override;
  // No two customers' anchored positions closer than minDist.
  bool FarEnoughApart() const;

 private:
  engine::Routine Check();
};

// Registers Virus1 and the fields a scene fills.
void register_virus1(engine::TypeRegistry& r);
