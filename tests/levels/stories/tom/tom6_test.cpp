// Tom6 through its scene: a finger circling on the hat turns it; upside
// down it locks and can be dragged, and two seconds of shaking it about
// drop the cheese to the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"

namespace tom6_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Hat = Level + "/Hat", Cheese = Hat + "/Cheese";

// Finger angles from one to another, ten degrees a frame.
std::vector<float> steps(float from, float to, float by = 10) {
  std::vector<float> out;
  for (float a = from; by > 0 ? a <= to : a >= to; a += by) out.push_back(a);
  return out;
}

class Tom6Test : public DragTest {
 protected:
  void SetUp() override {
    open("Tom6");
    centre = at(Hat);
  }
  engine::Vec2 onCircle(float degrees) {
    const float r = degrees * 3.14159265f / 180;
    return {centre.x + 80 * std::cos(r), centre.y + 80 * std::sin(r)};
  }
  // A finger down on the hat at the first angle, moved one frame per angle
  // round its centre, then lifted.
  void circle(const std::vector<float>& degrees) {
    game.input().touchDown(0, onCircle(degrees.front()));
    game.frames(1);
    for (size_t i = 1; i < degrees.size(); ++i) fingerMove(0, onCircle(degrees[i]));
    release();
  }
  float angle() { return object(Hat).transform().localEulerAngles().z; }
  bool locked() { return !component<ButtonExtended>(Hat).enabled() && dragEnabled(Hat); }
  void hold() {
    game.input().touchDown(0, centre);
    game.frames(1);
  }
  // The held finger pushes the hat from side to side for seconds.
  void shake(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
      fingerMove(0, {centre.x + (i % 2 == 0 ? 60.0f : -60.0f), centre.y});
  }
  bool fed() { return object(Level + "/Mouse/Happy").activeSelf(); }
  engine::Vec2 centre;
};

TEST_F(Tom6Test, TheHatOnlyTurnsUntilItIsUpsideDownAndThenLocksThere) {
  // Not yet upside down, it cannot be dragged off.
  const engine::Vec2 home = anchored(Hat);
  drag(Hat, centre + engine::Vec2{0, -400});
  EXPECT_EQ(anchored(Hat), home);
  circle(steps(0, 180));
  EXPECT_FLOAT_EQ(angle(), 180);
  EXPECT_TRUE(locked());
  // Circling on it now moves it instead of turning it.
  circle(steps(180, 300));
  EXPECT_FLOAT_EQ(angle(), 180);
  EXPECT_TRUE(object(Cheese).activeSelf());
  EXPECT_EQ(passes(), 0);
}

struct TurnCase {
  const char* name;
  std::vector<float> first;  // finger angles of the first turn
  float stands;              // the hat's angle after it
  std::vector<float> then;   // a later turn that locks it
};

class Tom6Turns : public Tom6Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Tom6Turns, AHatNotInTheWindowStaysAsLeftAndLocksOnALaterTurn) {
  const TurnCase& c = GetParam();
  circle(c.first);
  EXPECT_NEAR(angle(), c.stands, 0.01f);
  EXPECT_FALSE(locked());
  game.advance(1);
  EXPECT_NEAR(angle(), c.stands, 0.01f);
  circle(c.then);
  EXPECT_FLOAT_EQ(angle(), 180);
  EXPECT_TRUE(locked());
}

INSTANTIATE_TEST_SUITE_P(
    Tom6, Tom6Turns,
    ::testing::Values(TurnCase{"ReleasedAt160", steps(0, 160), 160, {160, 170}},
                      TurnCase{"JumpingOverTheWindow", {0, 80, 160, 200}, 200, {200, 185}},
                      TurnCase{"TurnedTheOtherWay", steps(0, -160, -10), 200, {-160, -175}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom6Test, TwoSecondsOfShakingDropTheCheeseToTheMouseAndWinOnce) {
  circle(steps(0, 180));
  hold();
  shake(1.9f);
  EXPECT_TRUE(object(Cheese).activeSelf());
  EXPECT_FALSE(fed());
  shake(0.2f);
  EXPECT_FALSE(dragEnabled(Hat));
  release();
  game.advance(1.05f);
  EXPECT_FALSE(object(Cheese).activeSelf());
  EXPECT_TRUE(fed());
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  hold();
  shake(1);
  release();
  expectPassesOnce();
}

TEST_F(Tom6Test, LettingGoStartsTheShakingTimeAgain) {
  circle(steps(0, 180));
  hold();
  shake(1.5f);
  release();
  hold();
  shake(1.5f);
  EXPECT_TRUE(dragEnabled(Hat));
  EXPECT_FALSE(fed());
  shake(0.6f);  // two seconds from the new press drop the cheese
  EXPECT_FALSE(dragEnabled(Hat));
  release();
  game.advance(1.1f);
  EXPECT_TRUE(fed());
}

}  // namespace tom6_test
