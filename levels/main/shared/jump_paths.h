#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweener.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

// The jumps of the levels whose character flies along marker objects: the
// markers' world positions, and the curved path through them.
struct JumpPaths {
  // The markers' world positions now, in order; an empty entry is logged
  // (with field) and left out.
  static std::vector<engine::Vec3> WorldPositions(const std::vector<engine::Handle<engine::GameObject>>& markers,
                                                  const engine::Component& owner, const char* field);

  // t from where it stands through the points (a Catmull-Rom path of
  // resolution 10) in seconds, tied to t's object. nullptr, and nothing
  // moves, without a point.
  static engine::tween::Tweener<float>* Along(engine::Transform& t, const std::vector<engine::Vec3>& points,
                                              float seconds, engine::tween::Ease ease = engine::tween::Ease::Default);

  // Jumps one after the other: each leg through its markers' world positions
  // as they stand when the leg starts, in secondsEach; then done.
  using Markers = std::vector<engine::Handle<engine::GameObject>>;
  static void Hops(engine::Transform& t, std::vector<Markers> legs, float secondsEach, engine::tween::Ease ease,
                   std::function<void()> done);
};
