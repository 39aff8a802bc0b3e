#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_base.h"
#include "core/menu_links.h"
#include "engine/scene/scene_manager.h"
#include "support/game_harness.h"

namespace flow_test {

// The popups and the shop as the menus would report them.
class FakePopups : public PopupsLink {
 public:
  bool isOpened(Popup p) const override { return opened[static_cast<size_t>(p)]; }
  bool shopOpenedShowAd() const override { return shopFlag; }
  void clearShopOpenedShowAd() override { shopFlag = false; }
  bool openWatchAdPanel(WatchAdSource s) override {
    watchAdOpens.push_back(s);
    return true;
  }
  std::array<bool, kPopupCount> opened{};
  bool shopFlag = false;
  std::vector<WatchAdSource> watchAdOpens;
};

inline int count(const std::vector<std::string>& v, const std::string& x) {
  return static_cast<int>(std::count(v.begin(), v.end(), x));
}

// A started game at the loading scene, with the managers.
class FlowTest : public ::testing::Test {
 public:
  FlowTest() {
    game.loadScene("Loading");
    gm = &game.gameManager();
    MenuLinks::current().popups = popups;
    game.scenes().sceneLoaded.addListener([this](engine::Scene& s) { loads.push_back(s.name()); });
  }

  // Opens the level at index of story and runs until its scene is active.
  void open(Story story, int index, const std::string& scene) {
    gm->currentStory = story;
    gm->OpenLevel(index);
    ASSERT_TRUE(game.runUntilScene(scene)) << game.activeScene() << " " << game.scenes().lastError();
    game.frames(1);
  }
  LevelBase& level() {
    auto* l = game.ctx().findObjectOfType<LevelBase>();
    if (!l) throw std::runtime_error("no level in " + game.activeScene());
    return *l;
  }
  // A correct effect under the level that passes it when it has gone.
  AutoDestroySelf& correctEffect(float seconds = 3) {
    auto& e = game.scenes().instantiate<AutoDestroySelf>(gm->correctPrefab, &level().gameObject());
    e.SetTime(seconds).WinOnDestroyed();
    return e;
  }
  int effects() { return static_cast<int>(game.ctx().findObjectsOfType<AutoDestroySelf>().size()); }
  std::vector<std::string>& social() { return game.services().social->events; }
  std::vector<std::string>& engineEvents() { return game.services().engineAnalytics->events; }

  harness::Game game;
  GameManager* gm = nullptr;
  std::shared_ptr<FakePopups> popups = std::make_shared<FakePopups>();
  std::vector<std::string> loads;
};

}  // namespace flow_test
