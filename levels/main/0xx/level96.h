#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class TypeRegistry;
}  // namespace engine

// Two cows: drag one onto the other, a heart grows and four calves pop out
// of it; tap all four away.
class Level96 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> cow1;  // on the draggable cow
  engine::Handle<engine::GameObject> heart;  // scale 0 at start
  std::vector<engine::Handle<engine::Button>> kids;  // inactive at start
  int count = 0;

  float heartTime = 1;
  float flightMin = 0.4f;
  float flightMax = 0.6f;
  float delayMax = 0.2f;
  int calvesToWin = 4;

  void Start() override;

 private:
  void CowsMeet(engine::Collider2D& other);
  void CalvesOut();

  bool met_ = false;  // the heart grows once
};

// Registers Level96 and the fields a scene fills.
void register_level96(engine::TypeRegistry& r);
