#pragma once

#include "engine/math/math.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Pieces a level makes from its own templates while it runs (shots, stones,
// arrows, puffs of smoke).
struct LevelSpawn {
  // An instance of piece under level's own object at a world point, with no
  // rotation. A broken template or no scene manager costs that piece, not
  // the level: logged with the level's name, nullptr.
  static engine::GameObject* At(const engine::Component& level, const engine::TemplateRef& piece, engine::Vec3 world);
};
