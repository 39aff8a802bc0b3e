/*
 * Matches scene objects by name. The collider and collision overloads unwrap their argument down
 * to its game object, so the comparison rule sits in one place for Is and one for Has.
 */
#include "levels/stories/shared/story_names.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"

bool StoryNames::Is(const engine::GameObject& object, std::string_view name) { return object.name() == name; }

bool StoryNames::Is(const engine::Collider2D& other, std::string_view name) { return Is(other.gameObject(), name); }

bool StoryNames::Is(const engine::Collision2D& collision, std::string_view name) {
  // The null test must come first, as the collider is dereferenced right after it.
  return collision.collider && Is(*collision.collider, name);
}

bool StoryNames::Has(const engine::GameObject& object, std::string_view part) {
  // The part may stand anywhere: "bat" also matches "combat", at position 3. An empty part matches
  // every name.
  return std::string_view(object.name()).find(part) != std::string_view::npos;
}

bool StoryNames::Has(const engine::Collider2D& other, std::string_view part) { return Has(other.gameObject(), part); }

bool StoryNames::Has(const engine::Collision2D& collision, std::string_view part) {
  return collision.collider && Has(*collision.collider, part);
}
