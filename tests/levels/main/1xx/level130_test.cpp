// Level130 through its scene: three shapes dragged by their parents onto
// holes tagged "Player"; the placement is tested only when a drag ends, any
// hole takes any shape, and a win freezes the shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/draggable_trigger.h"
#include "core/components/trigger_emitter.h"
#include "levels/main/1xx/level130.h"
#include "levels/drag_fixture.h"

namespace level130_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";

class Level130Test : public DragTest {
 protected:
  void SetUp() override { open("Agent230"); }
  Level130& level() { return component<Level130>(Level); }
};

struct Drop {
  const char* shape;
  // Holes are named relative to L; "Away" is no object in the scene and is turned into a screen
  // point by the test.
  const char* on;  // a hole, or "Away" for a spot of bare board
};

struct Placement {
  const char* name;
  std::vector<Drop> drops;
  bool wins;
};

class Level130Placement : public Level130Test, public ::testing::WithParamInterface<Placement> {};

// Makes the drops in order without waiting for the win between them, then judges the final state.
// A case may go on dragging after it has already won.
TEST_P(Level130Placement, WinsOnlyWithEveryShapeOnAHole) {
  const Placement& c = GetParam();
  for (const Drop& d : c.drops) {
    std::string on = d.on;
    if (on == "Away")
      drag(L + d.shape, engine::Vec2{540, 1500});
    else
      drag(L + d.shape, L + on);
    // Only a hole gives a position to compare with. The check shows that a shape stays where it
    // was let go, even on a hole another shape already holds.
    if (on != "Away") {
      EXPECT_LT(engine::Vec2::distance(at(L + d.shape), at(L + on)), 2) << d.shape << " stays dropped";
    }
  }
  // The win effect comes about one second after the last deciding drop, so 1.5 s is enough to see
  // it or to rule it out.
  game.advance(1.5);
  if (!c.wins) {
    EXPECT_FALSE(level().over);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(level().over);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  for (const char* s : {"Circle", "Square", "Triangle"}) {
    EXPECT_FALSE(component<DraggableTrigger>(L + s).enabled()) << s;
    // The draggable is on the parent and the emitter on its "Shape" child; a win has to switch off
    // both.
    EXPECT_FALSE(component<TriggerEmitter>(L + s + "/Shape").enabled()) << s;
  }
  // A second winning drag moves nothing and adds nothing.
  engine::Vec2 before = at(L + "Circle");
  // In every winning case the circle rests on Hole1 or Hole3, so a drag to Hole2 would visibly
  // move it if it were not frozen.
  drag(L + "Circle", L + "Hole2");
  EXPECT_LT(engine::Vec2::distance(at(L + "Circle"), before), 0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// "PlacedOneTakenOff" still wins because its third drop has already won and frozen the circle
// before the fourth drag. In "TakenOffAndBack" the circle leaves before the triangle lands, so all
// three are placed only at the fifth drop.
INSTANTIATE_TEST_SUITE_P(
    Drops, Level130Placement,
    ::testing::Values(
        Placement{"EachOnItsOwn", {{"Circle", "Hole1"}, {"Square", "Hole2"}, {"Triangle", "Hole3"}}, true},
        Placement{"AnyHoleServes", {{"Circle", "Hole3"}, {"Square", "Hole1"}, {"Triangle", "Hole2"}}, true},
        Placement{"TwoShareAHole", {{"Circle", "Hole1"}, {"Square", "Hole1"}, {"Triangle", "Hole3"}}, true},
        Placement{"TwoPlacedOnly", {{"Circle", "Hole1"}, {"Square", "Hole2"}}, false},
        Placement{"ThirdDroppedAway", {{"Circle", "Hole1"}, {"Square", "Hole2"}, {"Triangle", "Away"}}, false},
        Placement{"PlacedOneTakenOff",
                  {{"Circle", "Hole1"}, {"Square", "Hole2"}, {"Triangle", "Hole3"}, {"Circle", "Away"}},
                  true},
        Placement{"TakenOffAndBack",
                  {{"Circle", "Hole1"}, {"Square", "Hole2"}, {"Circle", "Away"}, {"Triangle", "Hole3"},
                   {"Circle", "Hole1"}},
                  true}),
    [](const auto& i) { return std::string(i.param.name); });

// Separates touching a hole from being dropped on it: the contact flag is set while the finger is
// down, but the level is judged only at the release.
TEST_F(Level130Test, TheThirdShapeHeldOnAHoleWinsOnlyWhenDropped) {
  drag(L + "Circle", L + "Hole1");
  drag(L + "Square", L + "Hole2");
  // The drag is done by hand from here, since the finger has to stay down between the move and
  // release().
  lastPoint_ = at(L + "Triangle");
  press(L + "Triangle");
  moveTo(at(L + "Hole3"));
  EXPECT_TRUE(level().shape3Touch);
  // Twice the delay of a win, so one started by the touch alone would have appeared.
  game.advance(2);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
  release();
  EXPECT_TRUE(level().over);
  // 0.9 s and then 0.2 s more bracket the one second between the drop and the effect.
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level130_test
