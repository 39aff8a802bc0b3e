#pragma once

#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/reflect/asset_ref.h"

class AutoDestroySelf;

namespace engine {
class GameObject;
}

// The steps that end a level (its effects and its pass) with one error
// policy for every caller, from WinGame and LevelBase to the level scripts:
// a step that cannot be done (no scene or game manager, a template that
// cannot be made or has no AutoDestroySelf at its root) is logged, naming
// who asked, and skipped; nothing half-made stays behind.
struct LevelEnd {
  // An instance of effect under parent, at the world position at (no
  // rotation) or where the template says; nullptr when skipped.
  static AutoDestroySelf* ShowEffect(std::string_view who, const engine::TemplateRef& effect, engine::GameObject& parent,
                                     std::optional<engine::Vec3> at = std::nullopt);
  // A live copy of original under parent at the world position at.
  static engine::GameObject* ShowCopy(std::string_view who, engine::GameObject& original, engine::GameObject& parent,
                                      engine::Vec3 at);
  // The level passes (not skipped).
  static void Pass(std::string_view who);
};
