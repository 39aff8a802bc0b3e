#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Touch the right thing with the torch. The logic is in the companions.
class Level2 : public engine::Component {};

// A target the torch can set on fire; one of them solves the level.
class Level2_Burner : public engine::Component {
 public:
  bool isEverything = false;
  // Fire objects, hidden at first.
  std::vector<engine::Handle<engine::GameObject>> burnPoints;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The draggable torch.
class Level2_Mesale : public engine::Component {
 public:
  // The hand that holds the torch at the start.
  engine::Handle<engine::GameObject> mesaleTutan;
  bool completed = false;
  float passDelay = 3.0f;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level2 and its companions and the fields a scene fills.
void register_level2(engine::TypeRegistry& r);
