// Level147 through its scene: the skirt pulled more than 50 units from
// where it lay makes the boy happy 1 s later, with his sound, and the win
// comes 1 s after that.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "levels/main/1xx/level147.h"
#include "levels/drag_fixture.h"

namespace level147_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Skirt = "Canvas/Level/Skirt", Boy = "Canvas/Level/Boy";

class Level147Test : public DragTest {
 protected:
  void SetUp() override { open("Betty247"); }
  Level147& level() { return component<Level147>(Level); }
};

struct Pull {
  const char* name;
  // Only the length counts, not the direction: {30, -40} is 50 long and so does not win.
  engine::Vec2 by;  // anchored, from where the skirt lay
  bool wins;
};

class Level147Pull : public Level147Test, public ::testing::WithParamInterface<Pull> {};

// The checks bracket both delays. The boy is still sad at 0.95 s and happy at 1.05 s; there is no
// win at 1.9 s and one at 2 s, counted from the frame that sees the pull.
TEST_P(Level147Pull, FarEnoughTheBoyIsHappyThenTheLevelWins) {
  const Pull& c = GetParam();
  auto joy = sound("joy", 0.5);
  // The level looks its sound up by name, so it must be pointed at the test clip before the boy
  // turns happy.
  level().sevinSes.name = "joy";
  EXPECT_EQ(level().etekStartPos, (engine::Vec2{-180, -360}));
  // Set directly rather than dragged, so the distance is exact and the limit of 50 itself can be
  // tested.
  object(Skirt).transform().setAnchoredPosition(level().etekStartPos + c.by);
  game.frames(1);
  EXPECT_EQ(level().over, c.wins);
  game.advance(0.95);
  EXPECT_EQ(sprite(Boy), "emoji:😢");
  EXPECT_EQ(playing(joy), 0);
  game.advance(0.1);
  EXPECT_EQ(sprite(Boy), c.wins ? "emoji:😄" : "emoji:😢");
  EXPECT_EQ(playing(joy), c.wins ? 1 : 0);
  game.advance(0.85);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  if (!c.wins) {
    game.advance(3);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pulls, Level147Pull,
                         ::testing::Values(Pull{"Exactly50", {50, 0}, false}, Pull{"Diagonal50", {30, -40}, false},
                                           Pull{"JustOver", {0, 50.5f}, true}, Pull{"Far", {400, -100}, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level147Test, PulledAsideByTheFingerItWinsOnceAndAnotherPullChangesNothing) {
  engine::Vec2 start = at(Skirt);
  // 30 units is short of the limit, so letting go here leaves the level open for the longer pull.
  drag(Skirt, start + engine::Vec2{30, 0});
  EXPECT_FALSE(level().over);
  drag(Skirt, start + engine::Vec2{400, -150});
  EXPECT_TRUE(level().over);
  game.advance(1.2);
  // The boy is already happy; putting the skirt back where it lay must neither sadden him nor stop
  // the win.
  drag(Skirt, start);
  EXPECT_EQ(sprite(Boy), "emoji:😄");
  expectPassesOnce();
  EXPECT_EQ(correct().size(), 0u);
}

}  // namespace level147_test
