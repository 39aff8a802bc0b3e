/*
 * Turns the list from levelPacks into game modules and registers each pack's types, both in list
 * order.
 */
#include "levels/level_packs.h"

std::vector<GameModule> levelPackModules() {
  std::vector<GameModule> modules;
  for (const LevelPack& p : levelPacks()) modules.push_back({.name = p.path, .registerTypes = p.registerTypes, .levels = true});
  return modules;
}

void registerLevelPackTypes(engine::TypeRegistry& r) {
  for (const LevelPack& p : levelPacks()) p.registerTypes(r);
}
