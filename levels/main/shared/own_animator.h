#pragma once

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Scene animations on the level's own object, whose events call the
// level's methods.
struct OwnAnimator {
  // Starts state at once on the animator of level's object; a scene without
  // one is logged and nothing plays.
  static void Play(const engine::Component& level, std::string_view state);
  // Moves g one place later among its siblings, so it is drawn over the one
  // that followed it; nothing for nullptr or the last sibling.
  static void DrawOneLater(engine::GameObject* g);
};
