// Level137 through its scene: the cars drive across and start again without
// end; a tapped car only shows the wrong effect, riding along with it; the
// traffic light is the answer.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"

namespace level137_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level137Test : public DragTest {
 protected:
  void SetUp() override { open("Betty237"); }
  float x(const std::string& path) { return anchored(path).x; }
};

TEST_F(Level137Test, EachCarDrivesToTheCanvasWidthAndStartsAgain) {
  // Linear drives from the start to x 1080 in 3, 4 and 3.5 s, each loop from
  // the start again: where each car is at moments of the first two loops.
  struct Moment {
    double time;
    const char* car;
    float fraction;  // of the way from the start to 1080
  };
  const Moment moments[] = {{1.5, "Car1", 0.5f},   {1.75, "Car3", 0.5f},  {2.0, "Car2", 0.5f},
                            {2.95, "Car1", 0.98f}, {3.05, "Car1", 0.02f}, {3.45, "Car3", 0.99f},
                            {3.55, "Car3", 0.01f}, {3.95, "Car2", 0.99f}, {4.05, "Car2", 0.01f},
                            {7.5, "Car1", 0.5f}};
  const float start = x(L + "Car1");
  const double t0 = game.ctx().time().time;
  for (const Moment& m : moments) {
    game.advance(t0 + m.time - game.ctx().time().time);
    EXPECT_NEAR(x(L + m.car), start + (1080 - start) * m.fraction, 25) << m.car << " at " << m.time;
  }
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level137Test, ATappedCarShowsTheWrongEffectRidingAlongAndNeverEndsTheLevel) {
  game.advance(0.5);
  tap(L + "Car2");
  ASSERT_EQ(wrong().size(), 1u);
  engine::GameObject& effect = wrong()[0]->gameObject();
  EXPECT_EQ(effect.parent(), &object(L + "Car2"));
  EXPECT_EQ(effect.transform().localScale().x, 1);
  const float offset = effect.transform().position().x - object(L + "Car2").transform().position().x;
  game.advance(0.5);
  EXPECT_NEAR(effect.transform().position().x - object(L + "Car2").transform().position().x, offset, 0.01f);
  for (const char* car : {"Car1", "Car3", "Car1"}) tap(L + car);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level137Test, TheTrafficLightWinsOnceWhereItStands) {
  game.advance(1);
  tap(L + "TrafficLight");
  EXPECT_FALSE(component<ButtonExtended>(L + "TrafficLight").enabled());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "TrafficLight"), object("Canvas/Level"));
  tap(L + "TrafficLight");
  // A car tapped after the win shows no wrong effect beside the tick.
  tap(L + "Car2");
  EXPECT_TRUE(wrong().empty());
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level137_test
