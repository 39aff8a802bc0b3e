// Level178 through its scene: the road block slides between its marks
// before the start; after go the first contact decides, the blue car 3
// winning, car 1 or 2 losing and resetting the race.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "levels/main/1xx/level178.h"
#include "levels/drag_fixture.h"

namespace level178_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Block = L + "Block";
const std::string Go = L + "Go";

class Level178Test : public DragTest {
 protected:
  void SetUp() override { open("Prison278"); }
  Level178& level() { return component<Level178>("Canvas/Level"); }
  float worldY(const std::string& path) { return object(path).transform().position().y; }
  engine::Vec2 world(const std::string& path) { return object(path).transform().position().xy(); }
  void expectReady() {
    for (const char* car : {"Car1", "Car2", "Car3"}) {
      EXPECT_NEAR(anchored(L + car).x, -420, 0.01f) << car;
    }
    EXPECT_NEAR(worldY(Block), worldY(L + "BlockTop"), 0.01f);
    EXPECT_TRUE(dragEnabled(Block));
    EXPECT_TRUE(interactable(Go));
  }
};

TEST_F(Level178Test, TheBlockInTheBlueLaneLetsTheBlueCarWinOnce) {
  drag(Block, L + "BlockBottom");
  EXPECT_NEAR(worldY(Block), worldY(L + "BlockBottom"), 0.5f);
  tap(Go);
  game.frames(1);
  EXPECT_FALSE(interactable(Go));
  EXPECT_FALSE(dragEnabled(Block));
  game.advance(1.0);
  ASSERT_TRUE(level().over);
  // Car 3 stopped at the block; the others drive on to the finish.
  const float stopped = anchored(L + "Car3").x;
  EXPECT_LT(stopped, -200);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.advance(1.5);  // cars 1 and 2 reach the finish after the win
  EXPECT_NEAR(anchored(L + "Car3").x, stopped, 0.01f);
  EXPECT_TRUE(wrong().empty());
  tap(Go);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// Where the block stands at go and which car touches something first.
struct RaceCase {
  const char* name;
  float blockY;  // anchored; 250 top lane, 100 middle, -50 bottom
  bool wins;
};

class Level178Race : public Level178Test, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(Level178Race, TheFirstContactDecides) {
  const RaceCase& c = GetParam();
  if (c.blockY != 250) drag(Block, at(Block) + engine::Vec2{0, c.blockY - 250});
  EXPECT_NEAR(anchored(Block).y, c.blockY, 0.5f);
  auto shown = playSteps({down(0, Go), up(0), wait(1.5f)}, 0.1f);
  EXPECT_EQ(level().over, c.wins);
  if (c.wins) {
    EXPECT_TRUE(shown.empty());
    return;
  }
  // The wrong effect at the level, then the race is set up again.
  ASSERT_EQ(shown.size(), 1u);
  expectShownAt(shown[0], object("Canvas/Level"), object("Canvas/Level"));
  game.advance(2.5);
  EXPECT_TRUE(wrong().empty());
  expectReady();
  EXPECT_FALSE(level().over);
  // And it can be won from there.
  drag(Block, L + "BlockBottom");
  tap(Go);
  game.advance(1.0);
  EXPECT_TRUE(level().over);
}

const RaceCase kRaces[] = {
    {"UntouchedBlockStopsCar1", 250, false},
    {"MiddleLaneStopsCar2", 100, false},
    {"BottomLaneStopsTheBlueCar", -50, true},
};
INSTANTIATE_TEST_SUITE_P(Lanes, Level178Race, ::testing::ValuesIn(kRaces),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level178Test, TheBlockStaysBetweenItsMarksEvenWhileDragged) {
  press(Block);
  moveTo(at(Block) + engine::Vec2{0, 400});
  EXPECT_NEAR(worldY(Block), worldY(L + "BlockTop"), 0.01f);
  moveTo(at(L + "BlockBottom") + engine::Vec2{0, -500});
  EXPECT_NEAR(worldY(Block), worldY(L + "BlockBottom"), 0.01f);
  release();
  EXPECT_NEAR(worldY(Block), worldY(L + "BlockBottom"), 0.01f);
}

// Dragged onto a car before the start, the block only slides down its
// track: no contact decides anything until go.
TEST_F(Level178Test, TheBlockCannotBeDraggedOntoACarBeforeTheStart) {
  const float x = world(Block).x;
  for (const char* car : {"Car1", "Car3"}) {
    drag(Block, L + car);
    EXPECT_NEAR(world(Block).x, x, 0.01f) << car;
  }
  game.advance(2);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(level().over);
  EXPECT_EQ(passes(), 0);
  // It stands in the blue lane now, and the race decides.
  tap(Go);
  game.advance(1.0);
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level178_test
