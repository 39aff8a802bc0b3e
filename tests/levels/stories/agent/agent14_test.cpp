// The circuit: each arrow turned once and the loose one in its gap turn the button green, and pressing it wins once;
// a turn undone in time, or an arrow turned away again, keeps or makes it red.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent14.h"

namespace agent14_test {

using level_test::DragTest;

class Agent14Test : public DragTest {
 public:
  Agent14Test() { open("Agent14"); }
  Agent14& level() { return component<Agent14>("Canvas/Level"); }
  std::string mainLook() { return component<engine::Image>("Canvas/Level/Main").sprite(); }
  bool mainReady() { return component<ButtonExtended>("Canvas/Level/Main").interactable; }
  float angle(int tile) {
    return object("Canvas/Level/Tile" + std::to_string(tile) + "/Line").transform().localEulerAngles().z;
  }
  void press(int tile) {
    tap("Canvas/Level/Tile" + std::to_string(tile));
    game.frames(1);
  }
  void fillGap() { drag("Canvas/Level/Loose", "Canvas/Level/line3Trig"); }
  void turnAll() {
    press(1);
    press(2);
    press(4);
    game.advance(3.8f);  // the longest turn is half a round at 50 degrees a second
  }
};

TEST_F(Agent14Test, EveryArrowRightAndTheGapFilledLightsTheButtonThatWinsOnce) {
  EXPECT_FALSE(mainReady());
  tap("Canvas/Level/Main");
  game.frames(2);
  EXPECT_TRUE(correct().empty());
  turnAll();
  EXPECT_NEAR(angle(1), 0, 0.5);
  EXPECT_NEAR(angle(2), 90, 0.5);
  EXPECT_NEAR(angle(4), 270, 0.5);
  EXPECT_FALSE(mainReady()) << "the gap is still empty";
  fillGap();
  EXPECT_TRUE(object("Canvas/Level/line3Trig/Placed").activeSelf());
  EXPECT_EQ(mainLook(), "emoji:🟢");
  ASSERT_TRUE(mainReady());
  tap("Canvas/Level/Main");
  game.frames(2);
  tap("Canvas/Level/Main");
  game.frames(2);
  EXPECT_GT(runUntilPassed(), 0.5);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent14Test, APressDuringATurnTurnsItBackWithoutACheck) {
  fillGap();
  press(1);
  press(2);
  game.advance(3.8f);
  press(4);
  game.advance(1);  // halfway: pressed again, it turns back to where it was
  press(4);
  game.advance(3);
  EXPECT_NEAR(angle(4), 90, 0.5);
  EXPECT_FALSE(level().isBtn4);
  EXPECT_FALSE(mainReady());
  press(4);
  game.advance(3.8f);
  EXPECT_TRUE(mainReady());
}

TEST_F(Agent14Test, AnArrowTurnedAwayAfterTheGreenLocksTheButtonAgain) {
  fillGap();
  turnAll();
  ASSERT_TRUE(mainReady());
  press(1);
  EXPECT_TRUE(mainReady()) << "checked again only when the turn ends";
  game.advance(2);
  EXPECT_FALSE(mainReady());
  EXPECT_EQ(mainLook(), "emoji:🔴");
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent14_test
