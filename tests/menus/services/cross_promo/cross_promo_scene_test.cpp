// The controller in the game's loading scene and the view's template in a
// scene, played through the headless game.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cross_promo_server.h"
#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/platform/files.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/raw_image.h"
#include "menus/services/cross_promo/cross_promo_controller.h"
#include "menus/services/services_fixture.h"
#include "support/test_video.h"

namespace {

using cross_promo_test::PromoServer;
using services_test::pumpUntil;

std::string clip() {
  tw_test::TempDir tmp{"clip"};
  tw_test::TestVideo v = tw_test::stripedVideo();
  v.frames = 30;
  v.colour = [](int, int, int) { return tw_test::Rgb{200, 30, 90}; };
  EXPECT_EQ(tw_test::writeTestVideo(tmp / "v.mkv", v), "");
  return engine::readTextFile(tmp / "v.mkv").valueOr("");
}

class CrossPromoScenes : public testing::Test {
 protected:
  CrossPromoScenes() {
    server.list("tanglewit2_games_EN.txt", "1\nAlpha\nalpha.pkg\nalpha.mkv\n");
    server.list("games_EN.txt", "1\nAlpha\nalpha.pkg\nalpha.mkv\n");
    server.video("alpha.mkv", clip());
    std::filesystem::create_directories(layer.path() / "scenes");
    std::ofstream(layer.path() / "scenes" / "PromoCheck.json") << R"({"objects": [
      {"name": "Canvas", "transform": {"rect": true},
       "components": [{"type": "Canvas", "scaleWithScreenSize": true, "referenceResolution": [1080, 1920]}],
       "children": [{"template": "cross_promo_view"}]}]})";
    harness::GameOptions o = services_test::gameAssets();
    o.assetLayers = {layer.path()};
    game = std::make_unique<harness::Game>(o);
    GameSettings s = gameSettings();
    s.crossPromoServerHttps = server.url("/lists/");
    s.crossPromoVideoServerHttps = server.url("/videos/");
    setGameSettings(s);
  }
  int listRequests() const {
    int n = 0;
    for (const std::string& r : server.requests()) n += r.starts_with("/lists/");
    return n;
  }

  PromoServer server;
  tw_test::TempDir layer{"promo-layer"};
  std::unique_ptr<harness::Game> game;
};

TEST_F(CrossPromoScenes, TheLoadingScenesControllerReadsTheListOnceAndSurvivesLoads) {
  game->loadScene("Loading");
  CrossPromoController* c = CrossPromoController::instance();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(game->runUntilScene("StartScreen", 5)) << game->scenes().lastError();
  ASSERT_TRUE(pumpUntil(*game, [&] { return !c->busy() && c->Names(); }));
  EXPECT_EQ(CrossPromoController::instance(), c);
  EXPECT_EQ(c->gameObject().scene(), &game->ctx().persistentScene());
  EXPECT_EQ(server.requests().front(), "/lists/tanglewit2_games_EN.txt");
  EXPECT_TRUE(std::filesystem::exists(game->dataFolder() / CrossPromoController::kVideoFolder / "alpha.mkv"));

  // The loading scene again (a second copy of the controller): the first
  // one stays and nothing is fetched again.
  game->loadScene("Loading");
  game->frames(3);
  EXPECT_EQ(CrossPromoController::instance(), c);
  EXPECT_EQ(listRequests(), 1);
  EXPECT_EQ(game->ctx().findObjectsOfType<CrossPromoController>().size(), 1u);
}

TEST_F(CrossPromoScenes, TheViewTemplatePlaysTheVideoAndItsButtonOpensTheStorePage) {
  auto& c = game->ctx().createObject("CrossPromo").addComponent<CrossPromoController>();
  c.remoteGameFilename = "games";
  game->frames(2);
  ASSERT_TRUE(pumpUntil(*game, [&] { return !c.busy(); }));
  std::vector<std::string> opened;
  engine::urlOpener().setLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });

  game->loadScene("PromoCheck");
  ASSERT_EQ(game->activeScene(), "PromoCheck") << game->scenes().lastError();
  game->advance(0.3);
  auto part = [&](const std::string& path) -> engine::GameObject& {
    engine::GameObject* g = game->ctx().find("Canvas/CrossPromo/" + path);
    if (!g) throw std::runtime_error("no " + path);
    return *g;
  };
  EXPECT_TRUE(part("bg").activeSelf());
  auto* name = part("bg/Name").getComponent<engine::Label>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Alpha");
  auto* raw = part("bg/Video").getComponent<engine::RawImage>();
  ASSERT_NE(raw, nullptr);
  ASSERT_TRUE(raw->pixels());
  EXPECT_NEAR(raw->pixels()->rgba[0], 200, 3);

  game->input().tap(engine::TestInputDriver::screenPointOf(part("bg/Play")));
  game->frames(2);
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=alpha.pkg"});
  EXPECT_EQ(game->services().analytics->events, (std::vector<std::string>{"c_cross_promo_show", "c_cross_promo_click"}));
}

}  // namespace
