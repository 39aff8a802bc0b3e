#pragma once

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/tween/tweener.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A picture that homes in on a point which may move: a move over seconds,
// begun again at every update from where the picture is towards where the
// point is now, so it eases in and then keeps up with the point. It never
// completes; it ends with the picture or the point.
struct FamilyFollow {
  static engine::tween::Tweener<engine::Vec3>& Home(engine::Transform& mover, engine::GameObject& point, float seconds);
};
