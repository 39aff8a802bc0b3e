#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_manager/story.h"

namespace engine {
class SceneManager;
}

// What the app's --scene NAME opens: a level of a story's list in the
// current language (indices 1 to length - 2) opens through OpenLevel as that
// story's level, with its progress and events; any other name loads as it is.
struct SceneLookup {
  std::optional<Story> story;  // none: not a level of any list
  int index = 0;
};
SceneLookup lookUpScene(std::string_view name);

// Opens NAME as above. A level needs the game manager: when there is none
// yet, the managers template is created first.
void openSceneByName(const std::string& name);

// The managers template that a scene opened directly brings in when no
// GameManager exists yet.
inline constexpr const char* kManagersTemplate = "managers";
void addManagersRule(engine::SceneManager& scenes);
