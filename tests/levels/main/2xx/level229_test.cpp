// Level229 through its scene: five buttons worth 4, 2, 2, 1 and 1 balls
// fill ten slots; only some orders fill them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level229.h"
#include "levels/drag_fixture.h"

namespace level229_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// The first digit is the number of balls a button is worth; the suffix tells apart two buttons of
// equal worth.
const std::vector<std::string> kButtons = {"Button4", "Button2_1", "Button2_2", "Button1_1", "Button1_2"};

class Level229Test : public DragTest {
 protected:
  Level229& level() { return component<Level229>("Canvas/Level"); }
  // Pressed, and run until its balls are in.
  void fill(const std::string& button) {
    tap(L + button);
    // The level holds wait from the press until the last ball is in. A button that finds no slot
    // leaves it false, and the loop ends at once. The cap of 200 frames is ample for the slowest
    // button, whose four balls take under 1.6 s.
    for (int i = 0; i < 200 && level().wait; ++i) game.frames(1);
  }
  std::string balls() {
    std::string out;
    // Character i stands for Ball i, so "0011110000" means balls 2 to 5 are showing.
    for (int i = 0; i < 10; ++i) out += object(L + "Balls/Ball" + std::to_string(i)).activeSelf() ? '1' : '0';
    return out;
  }
};

struct OrderCase {
  const char* name;
  std::vector<std::string> order;
  std::string ballsAfter;
  bool wins;
};

class Level229Orders : public Level229Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level229Orders, EverySlotFullWinsAnEmptyOneResets) {
  const OrderCase& c = GetParam();
  open("SmithJoe329");
  // Each button must finish before the next press, since a press during wait is ignored and would
  // change the order under test.
  for (const std::string& b : c.order) fill(b);
  EXPECT_EQ(balls(), c.ballsAfter);
  for (const std::string& b : kButtons) EXPECT_FALSE(component<ButtonExtended>(L + b).interactable) << b;
  // Counted from the last ball, the wrong effect comes between 0.25 and 0.35 s, while the win
  // effect is looked for only at 1.05 s.
  game.advance(0.25f);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.1f);
  ASSERT_EQ(wrong().size(), c.wins ? 0u : 1u);
  game.advance(0.7f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  // Index 0 is valid because the size checks above are ASSERTs and stop the test first.
  AutoDestroySelf* shown = c.wins ? correct()[0] : wrong()[0];
  expectAt(shown->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  if (c.wins) {
    expectPassesOnce();
    return;
  }
  // Once the effect has gone every ball hides and every button returns.
  game.advance(0.1f);
  EXPECT_EQ(balls(), c.ballsAfter);
  game.advance(0.25f);
  EXPECT_EQ(balls(), "0000000000");
  for (const std::string& b : kButtons) EXPECT_TRUE(component<ButtonExtended>(L + b).interactable) << b;
  // A winning order played straight after the reset shows that slots, used buttons and wait were
  // all cleared.
  for (const char* b : {"Button1_1", "Button1_2", "Button4", "Button2_1", "Button2_2"}) fill(b);
  game.advance(1.1f);
  EXPECT_EQ(correct().size(), 1u);
}

// The buttons are worth 4 + 2 + 2 + 1 + 1 = 10, exactly the number of slots, so a single lost ball
// loses the level. In FourFirst the four takes slots 2 to 5, Button1_1 then finds no slot, and
// only eight balls end up showing.
INSTANTIATE_TEST_SUITE_P(
    Orders, Level229Orders,
    ::testing::Values(
        OrderCase{"OnesFourTwos", {"Button1_1", "Button1_2", "Button4", "Button2_1", "Button2_2"}, "1111111111", true},
        OrderCase{"LeftTwoFirst", {"Button2_1", "Button1_1", "Button1_2", "Button4", "Button2_2"}, "1111111111", true},
        OrderCase{"FourFirst", {"Button4", "Button1_1", "Button1_2", "Button2_1", "Button2_2"}, "1111111100", false},
        OrderCase{"RightTwoTooEarly", {"Button2_2", "Button1_1", "Button1_2", "Button4", "Button2_1"}, "1111111100",
                  false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level229Test, BallsComeOneEveryPointFourSecondsAndOtherPressesWaitMeanwhile) {
  open("SmithJoe329");
  auto pop = sound("pop", 0.1);
  level().ses = {"pop"};
  tap(L + "Button4");
  EXPECT_TRUE(level().wait);
  EXPECT_FALSE(component<ButtonExtended>(L + "Button4").interactable);
  // Another button pressed while the four run is ignored and stays free.
  tap(L + "Button2_1");
  EXPECT_TRUE(component<ButtonExtended>(L + "Button2_1").interactable);
  // The first ball falls due between 0.3 and 0.35 s. The other three follow 0.4 s apart, so 1.2 s
  // more brings in the fourth and clears wait.
  game.advance(0.3f);
  EXPECT_EQ(balls(), "0000000000");
  game.advance(0.05f);
  EXPECT_EQ(balls(), "0010000000");
  EXPECT_EQ(playing(pop), 1);
  game.advance(1.2f);
  EXPECT_EQ(balls(), "0011110000");
  EXPECT_FALSE(level().wait);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level229Test, AButtonWithNoEmptySlotLeftEndsAtOnceAndCountsAsUsed) {
  open("SmithJoe329");
  fill("Button4");
  EXPECT_EQ(balls(), "0011110000");
  tap(L + "Button1_1");
  // With nothing to drop, the press must not leave wait set, or every later button would be
  // ignored.
  EXPECT_FALSE(level().wait);
  EXPECT_FALSE(component<ButtonExtended>(L + "Button1_1").interactable);
  game.advance(0.5f);
  EXPECT_EQ(balls(), "0011110000");
}

}  // namespace level229_test
