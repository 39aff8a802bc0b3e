// Betty by the icy water: the sun melts both pieces of ice, the water rises
// and a UFO beams her up; one piece, or the duck, calls nothing.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty18.h"

namespace betty18_test {

using level_test::DragTest;

// The tests drag the sun onto things in the scene and judge the outcome from the level's count,
// the UFO's x and the water's height. Waiting is part of what is tested: the UFO has to stay put
// for a while after the second piece melts and then set off.
class Betty18Test : public DragTest {
 public:
  using DragTest::drag;
  Betty18Test() { open("Betty18"); }
  void sunOn(const char* what) { drag("Canvas/Level/Sun", what); }
  float ufoX() { return anchored("Canvas/Level/Ufo").x; }
};

TEST_F(Betty18Test, BothPiecesMeltedAUfoBeamsHerUpOnce) {
  sunOn("Canvas/Level/ice1");
  sunOn("Canvas/Level/ice2");
  EXPECT_EQ(component<Betty18>("Canvas/Level").count, 2);
  // Read after both drags, so any later change of x is the UFO setting off. It must hold for 2 s
  // and change within the next one.
  const float start = ufoX();
  game.advance(2);
  EXPECT_FLOAT_EQ(ufoX(), start) << "the first water never ends; the UFO waits for the second";
  ASSERT_TRUE(runUntil([&] { return ufoX() != start; }, 1));
  game.advance(3.2);
  EXPECT_NEAR(object("Canvas/Level/Betty").transform().localScale().x, 0, 0.01) << "beamed up";
  expectPassesOnce();
}

TEST_F(Betty18Test, OnePieceOrTheDuckCallsNoUfo) {
  sunOn("Canvas/Level/Duck");
  EXPECT_EQ(component<Betty18>("Canvas/Level").count, 0);
  sunOn("Canvas/Level/ice1");
  const float start = ufoX();
  // Four seconds outlast the three within which two melted pieces bring the UFO, so its stillness
  // here is no mere delay.
  game.advance(4);
  EXPECT_FLOAT_EQ(ufoX(), start);
  EXPECT_NEAR(anchored("Canvas/Level/Water").y, -600, 1) << "the water stands at the first level";
  EXPECT_EQ(passes(), 0);
}

TEST_F(Betty18Test, WaterLevelsThatDoNotMatchTheIceAreLoggedAndLeaveItStill) {
  engine::LogCapture logged;
  Betty18& shipped = component<Betty18>("Canvas/Level");
  engine::GameObject& g = game.ctx().createObject("Short", &object("Canvas/Level"));
  Betty18& lacking = g.addComponent<Betty18>();
  // Two pieces of ice against the single water level below give the mismatch that the log line
  // names.
  lacking.animItems = shipped.animItems;
  lacking.waterLevels = {-600};
  lacking.sun = shipped.sun;
  game.frames(2);
  EXPECT_EQ(logged.count("2 pieces of ice but 1 water levels"), 1);
  sunOn("Canvas/Level/ice1");
  sunOn("Canvas/Level/ice2");
  EXPECT_EQ(lacking.count, 0);
}

}  // namespace betty18_test
