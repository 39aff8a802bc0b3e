#pragma once

#include <array>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Sits on the draggable campfire: a person near enough to it stops
// shaking. With nobody shaking for two seconds running the level is won.
class Level211_fire : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvas;  // for editor drawing only
  float radius = 3;  // in the people's and the fire's anchored units
  std::vector<engine::Handle<engine::GameObject>> guys;  // four, with "idle" and "shake" states

  void Start() override;
  void Update() override;

 private:
  void Play(std::size_t guy, const char* state);

  std::array<bool, 4> guysShaking{false, true, true, true};
  engine::Handle<engine::GameObject> rt;
  float timerMax = 2;
  float timer = 0;
  bool over = false;
};

// Registers Level211_fire and the fields a scene fills.
void register_level211_fire(engine::TypeRegistry& r);
