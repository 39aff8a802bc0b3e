#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the captain's levels do to their pieces.
struct CaptainMaryPieces {
  // A copy of the template under the level's own object at the world point,
  // unrotated; null (logged, naming the level) when it cannot be made.
  static engine::GameObject* Make(const engine::Component& level, const engine::TemplateRef& piece, engine::Vec3 at);
  // Shows or hides every object of the list; gone ones are skipped.
  static void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on);
};
