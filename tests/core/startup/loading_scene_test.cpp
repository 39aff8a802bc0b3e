// The game's own loading scene, started as the app starts it.
#include <gtest/gtest.h>

#include "core/game_manager/game_manager.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_manager.h"
#include "support/game_harness.h"

namespace {

// The whole path with the real scene: it creates the manager, fetches the remote settings and goes
// on to the start screen.
TEST(LoadingScene, TheGamesLoadingSceneStartsTheHubAndOpensTheStartScreenWithTheRemoteOrder) {
  harness::Game game;
  game.loadScene("Loading");
  GameManager& gm = game.gameManager();
  // The coins of a new player, with nothing stored yet.
  EXPECT_EQ(gm.coins(), 50);
  game.frames(1);
  ASSERT_EQ(game.services().cloudConfig->pending.size(), 1u) << "the loading step fetches";
  // The fetch stays open until it is answered here, so the scene cannot change before this line
  // unless the time-out passes.
  game.services().cloudConfig->answer(
      true, engine::ConfigValues::fromJsonText(R"({"story_order": "Joe/Tom"})", "test").value());
  ASSERT_TRUE(game.runUntilScene("StartScreen", 0.2)) << game.scenes().lastError();
  EXPECT_EQ(GameManager::storyOrderStr.get(), "Joe/Tom");
  EXPECT_TRUE(engine::preferences().hasKey("first_open_time"));
  EXPECT_EQ(game.services().adMediation->appKeys.size(), 1u);
}

TEST(LoadingScene, WithNoAnswerTheStartScreenOpensAfterTwoSeconds) {
  harness::Game game;
  game.loadScene("Loading");
  // Just short of the two seconds, with the fetch left unanswered. The next 0.2 s cross the limit.
  game.advance(1.9);
  EXPECT_EQ(game.activeScene(), "Loading");
  EXPECT_TRUE(game.runUntilScene("StartScreen", 0.2));
}

}  // namespace
