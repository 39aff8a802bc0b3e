// Tom14 through its scene: the clouds dragged sideways into line, the jump
// carries Tom up and wins; out of line he falls, the wrong effect shows,
// and the button works again with the clouds where they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "levels/drag_fixture.h"

namespace tom14_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Jump = Level + "/Jump";
std::string cloud(int i) { return Level + "/Cloud" + std::to_string(i); }

// Works through real drags and taps, then reads results from three places: the clouds' anchored
// positions, the jump button's interactable flag, and the state of the animator on the level
// object (idle, win or fail).
class Tom14Test : public DragTest {
 protected:
  void SetUp() override { open("Tom14"); }
  // Each cloud dragged sideways to x.
  void lineUp(float x = 0) {
    // The drag offset is the anchored distance still to go, so a cloud at x = -120 is dragged by
    // +120 to reach 0. This relies on one screen pixel matching one anchored unit; the zero y
    // offset keeps the row's heights.
    for (int i = 1; i <= 3; ++i) drag(cloud(i), at(cloud(i)) + engine::Vec2{x - anchored(cloud(i)).x, 0});
  }
  void jump() {
    tap(Jump);
    game.frames(2);
  }
  bool ready() { return component<engine::Button>(Jump).interactable(); }
  bool playing(const char* state) { return component<engine::Animator>(Level).isInState(state); }
};

TEST_F(Tom14Test, CloudsInLineCarryTheJumpUpAndWinOnce) {
  const float y = anchored(cloud(2)).y;
  lineUp();
  EXPECT_NEAR(anchored(cloud(2)).x, 0, 1);
  EXPECT_EQ(anchored(cloud(2)).y, y);  // sideways only
  jump();
  EXPECT_FALSE(ready());
  EXPECT_TRUE(playing("win"));
  jump();  // not pressable meanwhile
  EXPECT_TRUE(playing("win"));
  // Tom's face changes within these 2.4 s, but the correct effect must still be absent; it has to
  // appear during the next 1.05 s.
  game.advance(2.4f);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  EXPECT_TRUE(correct().empty());
  game.advance(1.05f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Tom14Test, OutOfLineTomFallsAndMayTryAgainWithTheCloudsWhereTheyWere) {
  // Cloud 3 is never dragged before the failed jump, so its x shows whether the reset leaves the
  // clouds alone.
  const float x = anchored(cloud(3)).x;
  drag(cloud(1), at(cloud(1)) + engine::Vec2{280, 0});
  drag(cloud(2), at(cloud(2)) + engine::Vec2{-300, 0});
  jump();
  EXPECT_TRUE(playing("fail"));
  game.advance(1.85f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_FALSE(ready());
  // Waits for the wrong effect to go, giving up after 600 frames so that a stuck effect fails the
  // checks below instead of hanging. The extra frame lets the level react to its removal.
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  game.frames(1);
  EXPECT_TRUE(ready());
  EXPECT_TRUE(playing("idle"));
  EXPECT_EQ(anchored(cloud(3)).x, x);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😺");
  lineUp();
  jump();
  EXPECT_TRUE(playing("win"));
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

struct LineCase {
  const char* name;
  float x;
  bool inLine;
};

class Tom14Edges : public Tom14Test, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Tom14Edges, ACloudAtEitherEndOfTheWindowIsInLine) {
  // Positions are set directly because a drag is only trusted to within 1 unit above, too coarse
  // for limits tested half a unit apart. Clouds 1 and 3 sit at 0, so cloud 2 alone decides the
  // result.
  for (int i = 1; i <= 3; ++i) object(cloud(i)).transform().setAnchoredPosition({0, anchored(cloud(i)).y});
  object(cloud(2)).transform().setAnchoredPosition({GetParam().x, anchored(cloud(2)).y});
  jump();
  EXPECT_TRUE(playing(GetParam().inLine ? "win" : "fail"));
}

// The window includes both ends and is not symmetric: -35 and 50 win, while -35.5 and 50.5 fail.
INSTANTIATE_TEST_SUITE_P(Tom14, Tom14Edges,
                         ::testing::Values(LineCase{"AtTheLeftEnd", -35, true}, LineCase{"AtTheRightEnd", 50, true},
                                           LineCase{"PastTheLeftEnd", -35.5f, false},
                                           LineCase{"PastTheRightEnd", 50.5f, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom14_test
