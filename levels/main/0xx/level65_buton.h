#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// On the one right button of the scene: circled at once, won a second later.
class Level65_Buton : public engine::Component {
 public:
  static constexpr float kWinDelay = 1.0f;

  engine::Handle<engine::GameObject> circle;

  void Start() override;
  void Clicked();

 private:
  engine::Handle<engine::Button> button_;
};

// Registers Level65_Buton and the fields a scene fills.
void register_level65_buton(engine::TypeRegistry& r);
