#pragma once

#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
struct Collision2D;
}  // namespace engine

// How story levels recognise what touched them: by the name of the other
// collider's scene object, compared ordinally and with letter case ("Rocks"
// is not "rocks"), either whole or as a part of the name for a family of
// like objects ("bat" in "bat1", "bat2"). A collision is told by its other
// collider; one without a collider matches nothing.
struct StoryNames {
  static bool Is(const engine::GameObject& object, std::string_view name);
  static bool Is(const engine::Collider2D& other, std::string_view name);
  static bool Is(const engine::Collision2D& collision, std::string_view name);

  static bool Has(const engine::GameObject& object, std::string_view part);
  static bool Has(const engine::Collider2D& other, std::string_view part);
  static bool Has(const engine::Collision2D& collision, std::string_view part);
};
