// Level139 through its scene: the hair pulled above anchored y 350 wins
// 1 s later; at 350 or below nothing happens.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level139.h"
#include "levels/drag_fixture.h"

namespace level139_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Hair = "Canvas/Level/Hair";

class Level139Test : public DragTest {
 protected:
  void SetUp() override { open("Betty239"); }
  Level139& level() { return component<Level139>(Level); }
};

struct Height {
  const char* name;
  float y;
  bool wins;
};

class Level139Height : public Level139Test, public ::testing::WithParamInterface<Height> {};

TEST_P(Level139Height, WinsASecondAfterItIsHighEnough) {
  const Height& c = GetParam();
  object(Hair).transform().setAnchoredPosition({0, c.y});
  game.frames(1);
  EXPECT_EQ(level().over, c.wins);
  game.advance(0.95);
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

INSTANTIATE_TEST_SUITE_P(Heights, Level139Height,
                         ::testing::Values(Height{"Start", 40, false}, Height{"Exactly350", 350, false},
                                           Height{"Above350", 350.5f, true}, Height{"WellAbove", 600, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level139Test, PulledUpByTheFingerItWinsOnceAndPullingAgainChangesNothing) {
  engine::Vec2 start = at(Hair);
  drag(Hair, start + engine::Vec2{0, 200});
  EXPECT_FALSE(level().over);
  EXPECT_NEAR(anchored(Hair).x, 0, 0.01f);  // it moves up and down only
  drag(Hair, start + engine::Vec2{200, 500});
  EXPECT_TRUE(level().over);
  EXPECT_NEAR(anchored(Hair).x, 0, 0.01f);
  game.advance(0.5);
  drag(Hair, start + engine::Vec2{0, 700});
  expectPassesOnce();
  EXPECT_EQ(correct().size(), 0u);
}

// Pulled down onto the bottom bar, the hair stops short of it: under the bar
// no finger could take it again.
TEST_F(Level139Test, PulledDownOntoTheBarItStaysInReachAndCanStillWin) {
  drag(Hair, engine::Vec2{at(Hair).x, 5});
  EXPECT_GE(at(Hair).y, 200 - 0.5f);
  EXPECT_FALSE(level().over);
  drag(Hair, engine::Vec2{at(Hair).x, 1500});
  EXPECT_TRUE(level().over);
  game.advance(1.1);
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level139_test
