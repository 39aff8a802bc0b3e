// Betty washes her face: both hands in the stream at once cup together, the
// cupped hands wash her face, and the leaf, free once she is wet, dries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace betty9_test {

using level_test::DragTest;

constexpr const char* kLeft = "Canvas/Level/LeftHand";
constexpr const char* kRight = "Canvas/Level/RightHand";

class Betty9Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty9Test() { open("Betty9"); }
  void in(const char* hand) { drag(hand, "Canvas/Level/centerTrig"); }
  void out(const char* hand) { drag(hand, at(hand) + engine::Vec2{0, 400}); }
  bool cupped() { return object("Canvas/Level/Cupped").activeSelf(); }
  void wash() {
    in(kLeft);
    in(kRight);
    drag("Canvas/Level/Cupped", "Canvas/Level/Face/faceTrig");
  }
  void dry() { drag("Canvas/Level/Leaf", "Canvas/Level/Face/faceTrig"); }
};

TEST_F(Betty9Test, WashedWithCuppedHandsAndDriedWithTheLeafSheIsHappyOnce) {
  wash();
  EXPECT_TRUE(object("Canvas/Level/Face/Splash").activeSelf());
  game.advance(1.1);
  EXPECT_EQ(sprite("Canvas/Level/Face"), "emoji:😅");
  EXPECT_TRUE(object("Canvas/Level/Face/Drip1").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Face/Splash").activeSelf());
  EXPECT_TRUE(dragEnabled("Canvas/Level/Leaf"));
  dry();
  EXPECT_EQ(sprite("Canvas/Level/Face"), "emoji:😊");
  EXPECT_FALSE(object("Canvas/Level/Face/Drip1").activeSelf());
  dry();  // again: the leaf no longer counts
  expectPassesOnce();
}

TEST_F(Betty9Test, TheLeafCannotBeDraggedBeforeTheWash) {
  const engine::Vec2 start = anchored("Canvas/Level/Leaf");
  dry();
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Leaf").x, start.x);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  EXPECT_EQ(sprite("Canvas/Level/Face"), "emoji:😣");
}

// What the hands do in turn (a hand in the stream or out of it) and whether
// they end cupped: only both in at once join them.
struct HandsCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> moves;
  bool cupped;
};

TEST_F(Betty9Test, BothHandsInTheStreamAtOnceCupTogether) {
  const HandsCase kCases[] = {
      {"OneHandAlone", {{kLeft, true}}, false},
      {"OneAfterTheOtherLeft", {{kLeft, true}, {kLeft, false}, {kRight, true}}, false},
      {"LeftThenRight", {{kLeft, true}, {kRight, true}}, true},
      {"RightThenLeft", {{kRight, true}, {kLeft, true}}, true},
      {"LeavesAndComesBack", {{kLeft, true}, {kLeft, false}, {kRight, true}, {kLeft, true}}, true},
  };
  for (const HandsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Betty9");
    game.frames(1);
    for (const auto& [hand, into] : c.moves)
      if (into)
        in(hand);
      else
        out(hand);
    EXPECT_EQ(cupped(), c.cupped);
    EXPECT_EQ(object(kLeft).activeSelf(), !c.cupped);
    EXPECT_EQ(object(kRight).activeSelf(), !c.cupped);
  }
}

}  // namespace betty9_test
