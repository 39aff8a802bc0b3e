#pragma once

#include <string>

// A data record naming a level and its scene; nothing in the game reads it.
struct LevelData {
  struct SceneReference {
    std::string scenePath;
  };
  std::string codeName;
  SceneReference scene;
};
