#pragma once

#include <vector>

#include "engine/object/object.h"

namespace engine {
class GameObject;
}  // namespace engine

// Shows (or hides) every object of a list the scene fills, skipping empty entries.
void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on);
