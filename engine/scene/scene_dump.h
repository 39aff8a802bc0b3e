#pragma once

#include "engine/reflect/type_info.h"

namespace engine {

class Scene;
class TypeRegistry;

// An object tree written in the scene file format, for debugging dumps; a
// saved dump loads back as the same tree. References become paths from the
// scene's roots. Components of unregistered types are written by their C++
// name (such a dump does not load).
Json dumpObject(const TypeRegistry& types, const GameObject& g);
Json dumpScene(const TypeRegistry& types, const Scene& s);

}  // namespace engine
