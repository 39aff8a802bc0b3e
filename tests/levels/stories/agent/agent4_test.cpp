// The car on the scrolling street: stopped with house 9 in view and the 9 on its plate, the level is won once; the
// nine moves only while the car stands.
#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent4.h"

namespace agent4_test {

using level_test::DragTest;

constexpr const char* kPlaced = "Canvas/Level/Street/Placed";
constexpr const char* kPlate = "Canvas/Level/Street/House9/nineTrig";

class Agent4Test : public DragTest {
 public:
  Agent4Test() { open("Agent4"); }
  Agent4& level() { return component<Agent4>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  float placedX() { return object(kPlaced).transform().anchoredPosition().x; }
  void tapCar() {
    tap("Canvas/Level/Car");
    game.frames(2);
  }
  void putNine() { drag("Canvas/Level/Nine", kPlate); }
  // Moves house 9 and its plate to anchored x, as the street would have.
  void placeHouseAt(float x) {
    for (const char* path : {kPlaced, "Canvas/Level/Street/House9"}) {
      engine::Transform& t = object(path).transform();
      t.setAnchoredPosition({x, t.anchoredPosition().y});
    }
  }
};

TEST_F(Agent4Test, StoppedAtHouseNineWithTheNineOnItsPlateWinsOnce) {
  game.advance(4);  // house 9 has come into view
  tapCar();
  EXPECT_FALSE(level().slide);
  EXPECT_FLOAT_EQ(object("Canvas/Level/Car").transform().localScale().y, 1) << "the pulse stops at rest";
  const float x = placedX();
  putNine();
  ASSERT_TRUE(shown(kPlaced));
  EXPECT_FALSE(shown("Canvas/Level/Nine"));
  EXPECT_FLOAT_EQ(placedX(), x) << "the street stands while the car does";
  tapCar();  // the car no longer answers
  EXPECT_FALSE(level().slide);
  EXPECT_GT(runUntilPassed(), 1.3);
  game.advance(3);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent4Test, TheNineStaysPutWhileTheCarDrives) {
  game.advance(4);
  putNine();
  EXPECT_FALSE(shown(kPlaced));
  tapCar();
  tapCar();  // off again: the nine is locked once more
  putNine();
  EXPECT_FALSE(shown(kPlaced));
  EXPECT_TRUE(level().slide);
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Agent4Test, TheStreetLoopsRoundItsFullLength) {
  const float start = placedX();
  game.advance(2354.0f / 150);
  EXPECT_NEAR(placedX(), start, 6) << "one loop brings the house back where it was";
}

// Snapped out of view, the nine waits on its house: the car driven on and
// stopped with the house inside the window wins at that tap.
TEST_F(Agent4Test, OnlyAPlaceInsideTheWindowWinsWhenTheCarStops) {
  struct Case {
    float x;
    bool wins;
  };
  const Case kCases[] = {{850, true}, {850.5f, false}, {151, true}, {150, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    game.loadScene("Agent4");
    game.frames(1);
    const int before = passes();
    game.advance(2.2f);  // house 9 in sight, right of the window
    tapCar();
    ASSERT_GT(placedX(), 850);
    putNine();
    ASSERT_TRUE(shown(kPlaced));
    game.advance(3);
    ASSERT_EQ(passes(), before) << "out of the window the snap alone does not win";
    level().slideSpeed = 0;
    tapCar();
    placeHouseAt(c.x);
    tapCar();
    game.advance(6);
    EXPECT_EQ(passes() - before, c.wins ? 1 : 0);
  }
}

}  // namespace agent4_test
