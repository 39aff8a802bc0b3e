// The harness itself: fixed time, seeded randomness, a replayed timeline.
#include <gtest/gtest.h>

#include "core/game_manager/game_manager.h"
#include "engine/platform/clock.h"
#include "support/game_harness.h"

namespace {

TEST(GameHarness, TimeMovesOnlyWithFramesAndTheClockFollows) {
  harness::Game game;
  auto start = game.clock().utcTicks();
  game.advance(2);
  // Two seconds at 60 frames a second are 120 frames. The clock counts 1e7 ticks to the second,
  // hence the division below.
  EXPECT_EQ(game.ctx().time().frameCount, 120u);
  EXPECT_NEAR(game.ctx().time().time, 2.0, 1e-4);
  EXPECT_NEAR(static_cast<double>(game.clock().utcTicks() - start) / 1e7, 2.0, 1e-3);
}

TEST(GameHarness, TheSameSeedDrawsTheSameNumbers) {
  std::vector<int> a, b;
  {
    // The block ends the first game before the second is made, so equal draws come from the seed
    // and not from a shared generator.
    harness::Game game;
    for (int i = 0; i < 5; ++i) a.push_back(game.ctx().random().range(0, 1000));
  }
  {
    harness::Game game;
    for (int i = 0; i < 5; ++i) b.push_back(game.ctx().random().range(0, 1000));
  }
  EXPECT_EQ(a, b);
}

TEST(GameHarness, AReplayedTimelineSolvesALevelAndPressesBack) {
  harness::Game game;
  game.loadScene("Loading");
  int quits = 0;
  GameManager::moveTaskToBack = [&quits] { ++quits; };
  game.openScene("Tom1");
  // The replay taps an object of Tom1, so the scene has to be open first.
  ASSERT_TRUE(game.runUntilScene("Tom1"));
  game.replayJson(R"([
    {"frame": 2, "tap": "Canvas/Level/Solve"},
    // the correct effect comes 1.5 s later and stays 3 s
    {"time": 5.0, "orientation": 3},
    {"time": 5.5, "back": true}
  ])");
  EXPECT_EQ(game.gameManager().totalLevelPlayedCounter(), 1);
  EXPECT_EQ(GameManager::orientation(), 3);
  // "NextLevel" came and the back key reopened the current index.
  EXPECT_TRUE(game.runUntilScene("Tom1"));
  EXPECT_EQ(quits, 0);
}

TEST(HarnessTimeline, ABadTimelineIsRefusedNamingTheEntry) {
  harness::Game game;
  try {
    // Entries count from zero. The first one here is valid, so the message has to name the second
    // as entry 1 and not just report a failure.
    game.replayJson(R"([{"frame": 1, "tap": "A"}, {"frame": 2, "tapp": "A"}])");
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("entry 1: unknown key \"tapp\""), std::string::npos) << e.what();
  }
}

}  // namespace
