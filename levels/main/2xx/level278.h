#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A traffic jam on a flat road: the phone turned onto its right side tips
// the road downhill and the cars roll off one after the other.
class Level278 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  std::vector<engine::Handle<engine::GameObject>> cars;  // UI rectangles, in the order they leave
  float speed = 300;   // units per second
  float delay = 0.1f;  // extra start delay per car
  bool over = false;

  static constexpr float kDriveToX = 5000, kWinDelay = 3;

  void Update() override;
};

// Registers Level278 and the fields a scene fills.
void register_level278(engine::TypeRegistry& r);
