#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}

// A chocolate egg in the shade: kept out of its place (the collider tagged
// "Player") for 2 s in a row, the chocolate melts away and the toy inside
// shows. Back in its place the time starts again.
class Level100 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1.5f;

  // On the draggable egg, whose object has the image, the DraggableItem and,
  // as its first child, the surprise (hidden at first).
  engine::Handle<TriggerEmitter> chocolateEgg;
  float timer = 0;  // seconds spent outside
  float maxTime = 2;
  bool isOutside = false;
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  void Melt();
};

// Registers Level100 and the fields a scene fills.
void register_level100(engine::TypeRegistry& r);
