#pragma once

#include <vector>

#include "core/bootstrap/bootstrap.h"

namespace engine {
class TypeRegistry;
}

// A pack of level scripts: levels/main or one folder below levels/stories.
struct LevelPack {
  const char* path;  // "levels/main", "levels/stories/tom"
  void (*registerTypes)(engine::TypeRegistry&);
};

// Every pack of the build, levels/main first, then the stories' packs by
// folder name; generated when CMake configures (cmake/TanglewitLevels.cmake).
std::vector<LevelPack> levelPacks();

// Each pack as a module of the game that holds levels, in that order.
std::vector<GameModule> levelPackModules();

// Every pack's types, in that order, after the engine's and the core's.
void registerLevelPackTypes(engine::TypeRegistry& r);
