#pragma once

#include <functional>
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

  // The game manager's effect templates; an empty reference (logged, naming
  // who) without a game manager.
  static const engine::TemplateRef& CorrectPrefab(std::string_view who);
  static const engine::TemplateRef& WrongPrefab(std::string_view who);

  // The win: ShowEffect, and the level passes when the effect has gone.
  static AutoDestroySelf* Win(std::string_view who, const engine::TemplateRef& effect, engine::GameObject& parent,
                              std::optional<engine::Vec3> at = std::nullopt);
  // A wrong answer put right in place: ShowEffect, then reset once the
  // effect has gone; at once when no effect can be shown, so the level never
  // stays stuck.
  static AutoDestroySelf* WrongThen(std::string_view who, const engine::TemplateRef& effect,
                                    engine::GameObject& parent, std::optional<engine::Vec3> at,
                                    std::function<void()> reset);
  // A lost level: ShowEffect, then the active scene loads afresh once the
  // effect has gone. Without an effect nothing reloads.
  static AutoDestroySelf* WrongThenReload(std::string_view who, const engine::TemplateRef& effect,
                                          engine::GameObject& parent, std::optional<engine::Vec3> at = std::nullopt);
};
