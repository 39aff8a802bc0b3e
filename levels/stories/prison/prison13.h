#pragma once

#include <functional>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Boxes set on four squares steer Andy's walk through the tunnels: at each
// stop a box on the next square sends him the other way. Square 0 must stay
// empty and squares 1 to 3 must each hold a box; a wrong turn, or Andy
// bumping into a box, fails.
class Prison13 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> AS;  // his steps, looped
  std::vector<engine::Handle<DraggableItem>> boxes;
  std::vector<engine::Handle<TriggerEmitter>> trigs;  // the four squares
  std::vector<int> trigCounts;                       // boxes on each square
  float moveSpeed = 100;
  // [8] the first stop; [0] to [3] the good stops after squares 0 to 3, [4] to [7] the wrong ones.
  std::vector<engine::Handle<engine::GameObject>> targets;
  engine::Handle<ButtonExtended> andy;  // also carries a TriggerEmitter

  static constexpr float kBumpFailAfter = 1.5f;

  void Start() override;
  // Stops his steps first; every fail of the level comes here.
  void Res(float delay = 0) override;

 private:
  void Walk(int target, std::function<void()> then);
  // At the stop before square k (the first stop for square 0): on the good
  // way, or off the wrong one.
  void AtJunction(int k);

  engine::Handle<engine::GameObject> andyRT;
};

// Registers Prison13 and the fields a scene fills.
void register_prison13(engine::TypeRegistry& r);
