#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// Falling pieces: each falls at its own speed and re-enters from the top
// when it leaves through the bottom; held, it stops. When piece 0 touches
// anything, it and piece 1 go and the green piece stands where piece 0 was.
class Level174 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> green;   // hidden at start
  engine::Handle<engine::GameObject> canvas;  // the rectangle the pieces fall through
  std::vector<float> speeds;                  // canvas units per second, one per piece
  // Anchored to the canvas centre, each with a ButtonExtended; piece 0 also
  // with a TriggerEmitter.
  std::vector<engine::Handle<engine::GameObject>> btns;
  std::vector<bool> pressing;

  static constexpr float kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  void Merge();
};

// Registers Level174 and the fields a scene fills.
void register_level174(engine::TypeRegistry& r);
