/*
 * Resolves a scene name against the level lists of the current language, then either loads it as a
 * plain scene or opens it as a level. The level path needs a GameManager, so it creates one from
 * the managers template when there is none. Each failure on that path is logged and returns before
 * any level is opened.
 */
#include "core/game_manager/scene_lookup.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

SceneLookup lookUpScene(std::string_view name) {
  for (const auto& [story, list] : Strings::levels()) {
    // Skips the first and last entries: a list of 5 gives i = 1, 2, 3. Writing i + 1 < size keeps
    // an empty list from wrapping the unsigned size.
    for (size_t i = 1; i + 1 < list.size(); ++i)
      if (fmt::format("{}{}", storyName(story), list[i]) == name) return {story, static_cast<int>(i)};
  }
  return {};
}

void addManagersRule(engine::SceneManager& scenes) { scenes.includeWhenAbsent("GameManager", kManagersTemplate); }

void openSceneByName(const std::string& name) {
  SceneLookup found = lookUpScene(name);
  if (!found.story) {
    GameManager::LoadScene(name);
    return;
  }
  GameManager* gm = GameManager::instance();
  if (!gm) {
    auto* scenes = engine::Context::current().system<engine::SceneManager>();
    if (!scenes) {
      engine::logError("no scene manager: cannot open scene '{}'", name);
      return;
    }
    try {
      scenes->instantiate(engine::TemplateRef{kManagersTemplate});
    } catch (const std::exception& e) {
      engine::logError("cannot create the managers for scene '{}': {}", name, e.what());
      return;
    }
    gm = GameManager::instance();
    if (!gm) {
      engine::logError("the managers template made no game manager: cannot open level '{}'", name);
      return;
    }
  }
  // Set first, because OpenLevel is given only the index.
  gm->currentStory = *found.story;
  gm->OpenLevel(found.index);
}
