// The shake levels with thresholds of their own through their scenes, one
// table for all of them: a shake of some strength fires at the level's own
// threshold and not for a phone lying still or tilted. A level with a
// threshold of its own adds its rows here.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "levels/level_fixture.h"

namespace shake_threshold_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";

// Alternating readings of ±strength g: the first frame stands about
// strength off the average.
struct ShakeCase {
  const char* scene;
  float strength;
  bool fires;
  bool (*shown)(LevelTest&);  // what the shake shows
};

void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.scene << " " << c.strength; }

class ShakeThreshold : public LevelTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeThreshold, FiresAtTheLevelsOwnThresholdAndNotForAPhoneLyingStill) {
  const ShakeCase& c = GetParam();
  open(c.scene);
  // Lying still, then held tilted for a while: no shake.
  game.advance(1);
  game.input().tilt({0.6f, 0.3f, -0.74f}, 1.0f);
  EXPECT_FALSE(c.shown(*this));
  game.input().shake(0.25f, c.strength);
  game.frames(1);
  EXPECT_EQ(c.shown(*this), c.fires);
  if (!c.fires) {
    game.advance(3);
    EXPECT_TRUE(correct().empty());
  }
}

bool sickMonkeyOut(LevelTest& t) { return t.object(L + "MonkeySick").activeSelf(); }
bool bottleOpen(LevelTest& t) { return t.component<engine::Image>(L + "Bottle").sprite() == "emoji:🍾"; }

// Level18 asks for 3 g, Level25 for 2 g.
INSTANTIATE_TEST_SUITE_P(Levels, ShakeThreshold,
                         ::testing::Values(ShakeCase{"Tom118", 4, true, sickMonkeyOut},
                                           ShakeCase{"Tom118", 2.5f, false, sickMonkeyOut},
                                           ShakeCase{"Tom125", 2.5f, true, bottleOpen},
                                           ShakeCase{"Tom125", 1.5f, false, bottleOpen}),
                         [](const auto& i) {
                           return std::string(i.param.scene) + "_" +
                                  std::to_string(static_cast<int>(i.param.strength * 10));
                         });

}  // namespace shake_threshold_test
