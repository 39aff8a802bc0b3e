#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The customers moved apart until no two stand too close.
class Emily2 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvas;
  std::vector<engine::Handle<engine::GameObject>> customers;
  float radius = 50;  // canvas units at scale 1
  bool over = false;

  static constexpr float kCheckEvery = 0.2f, kWinAfter = 1;

  void Start() override;
  // Every kCheckEvery seconds until the customers stand apart.
  void Check();
  bool IsWin() const;
};

// Registers Emily2 and the fields a scene fills.
void register_emily2(engine::TypeRegistry& r);
