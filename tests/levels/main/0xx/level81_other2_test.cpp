// Level81_other2 through its scene: the 8 goes on X and the 2 on Y; the
// equation shows each number as it lands and the second one wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "levels/main/0xx/level81_other2.h"
#include "levels/drag_fixture.h"

namespace level81_other2_test {

using level_test::DragTest;

// Drags the two number tiles onto slots and checks the equation label, the level's two touched
// flags and the win effect. The right drops run in both orders, since either number may land
// first. Separate cases cover drops that must change nothing, and a last test shows that such a
// drop does not spoil the win afterwards.
const std::string L = "Canvas/Level/";
const std::string Eight = L + "Eight", Two = L + "Two", SlotX = L + "SlotX", SlotY = L + "SlotY";

class Level81Other2Test : public DragTest {
 protected:
  void SetUp() override { open("Family781"); }
  std::string equation() { return component<engine::Label>(L + "Equation").text(); }
  Level81_other2& level() { return component<Level81_other2>("Canvas/Level"); }
};

struct Order {
  const char* name;
  bool eightFirst;
  // The equation after the first number only, with the other letter still in place.
  const char* between;
};

class Level81Other2Order : public Level81Other2Test, public ::testing::WithParamInterface<Order> {};

TEST_P(Level81Other2Order, EachNumberShowsAsItLandsAndTheSecondWinsOnce) {
  const Order& o = GetParam();
  auto snap = sound("snap", 0.5);
  // Names the clip made above, so the landing sound can be counted.
  level().snapSound = {"snap"};
  EXPECT_EQ(equation(), "X / Y = 4");
  drag(o.eightFirst ? Eight : Two, o.eightFirst ? SlotX : SlotY);
  EXPECT_EQ(equation(), o.between);
  EXPECT_FALSE(object(o.eightFirst ? Eight : Two).activeSelf());
  EXPECT_TRUE(object(o.eightFirst ? Two : Eight).activeSelf());
  EXPECT_EQ(playing(snap), 1);
  // Twice the 1.5 s that the win takes after the second number, so one number alone is given ample
  // time to show that it does not pass the level.
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  drag(o.eightFirst ? Two : Eight, o.eightFirst ? SlotY : SlotX);
  EXPECT_EQ(equation(), "8 / 2 = 4");
  EXPECT_TRUE(level()._8touched && level()._2touched);
  // 1.3 s is still short of the 1.5 s delay and the further 0.4 s goes past it, which leaves 0.2 s
  // of slack on each side for frame steps.
  game.advance(1.3f);
  EXPECT_TRUE(correct().empty());  // 1.5 s after the second number
  game.advance(0.4f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level81Other2Order,
                         ::testing::Values(Order{"EightFirst", true, "8 / Y = 4"}, Order{"TwoFirst", false, "X / 2 = 4"}),
                         [](const auto& i) { return std::string(i.param.name); });

// A number on the other slot, or dropped anywhere else, stays where it was
// left and the equation is unchanged.
struct Miss {
  const char* name;
  const char* tile;
  const char* onto;
};

class Level81Other2Miss : public Level81Other2Test, public ::testing::WithParamInterface<Miss> {};

TEST_P(Level81Other2Miss, AWrongSlotChangesNothing) {
  const Miss& m = GetParam();
  // Read before the drag as a fixed point, so the tile's resting place can be compared with it
  // afterwards.
  engine::Vec2 target = at(L + m.onto);
  drag(L + m.tile, target);
  EXPECT_EQ(equation(), "X / Y = 4");
  EXPECT_TRUE(object(L + m.tile).activeSelf());
  EXPECT_NEAR(at(L + m.tile).x, target.x, 1.0f);
  EXPECT_FALSE(level()._8touched || level()._2touched);
  EXPECT_TRUE(wrong().empty());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, Level81Other2Miss,
                         ::testing::Values(Miss{"EightOnY", "Eight", "SlotY"}, Miss{"TwoOnX", "Two", "SlotX"},
                                           Miss{"EightOnTwo", "Eight", "Two"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level81Other2Test, AWrongDropFirstStillLetsTheNumbersWinAfterwards) {
  // The 8 is left lying on SlotY, so the second drag starts from there, and the slot must still
  // accept the 2 later.
  drag(Eight, SlotY);
  drag(Eight, SlotX);
  EXPECT_EQ(equation(), "8 / Y = 4");
  drag(Two, SlotY);
  EXPECT_EQ(equation(), "8 / 2 = 4");
  expectPassesOnce();
}

}  // namespace level81_other2_test
