// Every level's solving timeline, replayed through its scene, passes it
// once and only after its effect's time.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "level_fixture.h"

namespace {

using level_test::LevelTest;

struct SolutionCase {
  const char* scene;
  double secondsToPass;  // from the timeline's end
  double tolerance = 4.0 / 60;  // a drag may solve before its end
};

class Solution : public LevelTest, public ::testing::WithParamInterface<SolutionCase> {};

TEST_P(Solution, ReplayedThroughTheScenePassesItOnceAfterTheEffect) {
  const SolutionCase& c = GetParam();
  open(c.scene);
  game.replay(level_test::solution(c.scene));
  EXPECT_EQ(passes(), 0);
  EXPECT_NEAR(runUntilPassed(), c.secondsToPass, c.tolerance);
  game.advance(2);
  EXPECT_EQ(passes(), 1);
  EXPECT_NE(game.activeScene(), c.scene);  // on along the road
}

INSTANTIATE_TEST_SUITE_P(Levels, Solution,
                         ::testing::Values(SolutionCase{"Tom100", 1.0}, SolutionCase{"Tom105", 3.0},
                                           SolutionCase{"Tom106", 3.0}, SolutionCase{"Tom113", 3.0},
                                           SolutionCase{"Tom116", 4.0}, SolutionCase{"Tom120", 3.0},
                                           SolutionCase{"Tom101", 1.0}, SolutionCase{"Tom103", 4.0},
                                           SolutionCase{"Tom109", 3.0}, SolutionCase{"Tom115", 3.0},
                                           SolutionCase{"Tom121", 3.0}, SolutionCase{"Tom124", 3.0},
                                           SolutionCase{"Emily136", 3.0}, SolutionCase{"Tom102", 2.8, 0.25},
                                           SolutionCase{"Tom108", 3.5, 0.1}, SolutionCase{"Tom110", 2.7, 0.3},
                                           SolutionCase{"Tom111", 2.8, 0.15}, SolutionCase{"Tom112", 2.9, 0.15}),
                         [](const auto& i) { return std::string(i.param.scene); });

// Every main level scene the game ships loads with the level types.
TEST_F(LevelTest, EveryShippedLevelSceneLoads) {
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(harness::gameAssetsDir() / "scenes")) {
    std::string name = entry.path().stem().string();
    if (!std::isdigit(static_cast<unsigned char>(name.back()))) continue;
    game.loadScene(name);
    EXPECT_EQ(game.activeScene(), name) << game.scenes().lastError();
    ++levels;
  }
  EXPECT_GE(levels, 6);
}

}  // namespace
