#pragma once

#include <optional>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/object/game_object.h"

namespace engine {

class Context;
class Scene;
class TypeRegistry;

struct CloneResult {
  GameObject* root = nullptr;
  // Each original object and component to its copy.
  std::unordered_map<const Object*, Object*> map;
};

// A deep copy of a live object and its subtree: names, tags, flags, the
// transforms and every registered field of every component as it is now.
// References into the copied tree point to the copies, all others are kept;
// listeners wired in data come along, listeners added by code do not. The
// copy goes under parent (or becomes a root of scene), at worldPosition with
// no rotation when one is given, and is created (Awake, OnEnable) before
// this returns. Throws SceneError when a component's type is not registered.
CloneResult cloneObject(Context& ctx, const TypeRegistry& types, GameObject& original, GameObject* parent,
                        Scene* scene, std::optional<Vec3> worldPosition = std::nullopt);

// Copies local pose and UI rectangle.
void copyTransform(const Transform& from, Transform& to);

}  // namespace engine
