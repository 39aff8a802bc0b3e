#pragma once

// The menus played in the headless game: the shipped scenes and templates,
// with the shipped level lists or the menus' test lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "support/game_harness.h"
#include "support/source_dirs.h"

namespace menus_test {

// Level lists of every length the menus care about (see data/README.md).
inline std::filesystem::path listsDir() { return tw_test::testsDir() / "menus" / "data"; }

inline harness::GameOptions shippedAssets() {
  harness::GameOptions o;
  o.assetLayers = {};
  return o;
}
inline harness::GameOptions testLists() {
  harness::GameOptions o;
  o.assetLayers = {listsDir()};
  return o;
}

// The scene of a story's level at index, and its last playable index, by
// the current language's lists.
inline std::string levelScene(Story story, int index) {
  return std::string(storyName(story)) +
         std::to_string(Strings::levels().at(story).at(static_cast<std::size_t>(index)));
}
inline int lastLevel(Story story) { return static_cast<int>(Strings::levels().at(story).size()) - 2; }

class MenusTest : public ::testing::Test {
 public:
  explicit MenusTest(harness::GameOptions o = shippedAssets()) : game(std::move(o)) {}

  GameManager& gm() { return game.gameManager(); }

  // Opens a level of a story as the carousel would and runs its first frame.
  void openLevel(Story story, int index) {
    game.loadScene("StartScreen");
    gm().currentStory = story;
    gm().OpenLevel(index);
    std::string name = gm().currentLevelLocal();
    ASSERT_TRUE(game.runUntilScene(name)) << game.activeScene() << ": " << game.scenes().lastError();
    game.frames(1);
  }

  // By path from a root, hidden objects too.
  engine::GameObject& object(const std::string& path) {
    auto slash = path.find('/');
    engine::GameObject* g = game.ctx().find(path.substr(0, slash));
    if (g && slash != std::string::npos) g = g->find(path.substr(slash + 1));
    if (!g) throw std::runtime_error("no object " + path + " in " + game.activeScene());
    return *g;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " lacks the component asked for");
    return *c;
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return component<engine::Label>(path).text(); }
  void tap(const std::string& path) { game.input().tap(path); }
  void back() {
    game.input().pressBack();
    game.frames(1);
  }
  int count(const std::string& event) const {
    int n = 0;
    for (const auto& e : const_cast<harness::Game&>(game).services().analytics->events) n += e == event;
    return n;
  }

  harness::Game game;
};

}  // namespace menus_test
