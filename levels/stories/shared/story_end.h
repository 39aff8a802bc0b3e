#pragma once

#include <functional>
#include <optional>

#include "engine/math/math.h"
#include "engine/time/scheduler.h"

class AutoDestroySelf;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// How a plain story script (a component, not a LevelBase) ends an attempt
// itself with the game manager's effects, where LevelBase's Win and Res or
// WinGame do not fit. `under` is the effect's parent; `at` a world point to
// put it at with no rotation, else it sits where its template says inside
// `under`. LevelEnd's policy holds (core/level_base/level_end.h): what
// cannot be shown is logged and skipped, and the calls that show an effect
// then return nullptr.
struct StoryEnd {
  // The correct effect now; the level passes when it has gone.
  static AutoDestroySelf* Win(engine::GameObject& under, std::optional<engine::Vec3> at = std::nullopt);
  // The same after seconds, timed on level: it never comes if the scene goes
  // or level's object is hidden first.
  static engine::TimerHandle WinAfter(const engine::Component& level, float seconds, engine::GameObject& under,
                                      std::optional<engine::Vec3> at = std::nullopt);

  // A wrong answer that fails nothing: the effect shows, removes itself, and
  // play goes on.
  static AutoDestroySelf* Wrong(engine::GameObject& under, std::optional<engine::Vec3> at = std::nullopt);
  // A wrong answer put right in place: reset runs once the effect has gone
  // (at once when none can be shown, so the level never stays stuck).
  static AutoDestroySelf* WrongThen(engine::GameObject& under, std::optional<engine::Vec3> at,
                                    std::function<void()> reset);
  // The reload step of a losable level, once per scene load: nothing when
  // the guard (the script's own `resetted`) is set; else it sets it, shows the
  // effect and loads the active scene afresh once the effect has gone.
  // True when it started.
  static bool Reload(bool& resetted, engine::GameObject& under, std::optional<engine::Vec3> at = std::nullopt);
};
