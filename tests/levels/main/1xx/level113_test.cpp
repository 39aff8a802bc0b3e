// Level113 through its scene: the button hands out two apples, then the
// plate with the last apple goes to the third hand. A third press hands
// the last apple out: wrong, and everything goes back.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level113.h"
#include "levels/drag_fixture.h"

namespace level113_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Plate = L + "Plate";
const std::string Btn = L + "Btn";
// Only this apple is a child of the plate; the other two lie directly under the level, so they
// don't travel with the plate.
const std::string Apple3 = L + "Plate/Apple3";

// No scene is opened in SetUp, so each test calls open before any helper here; the helpers look
// objects up in the scene.
class Level113Test : public DragTest {
 protected:
  // Waits a tenth of a second beyond the hand-out time, so an apple has landed before the next
  // press; give(0) does nothing.
  void give(int times) {
    for (int i = 0; i < times; ++i) {
      tap(Btn);
      game.advance(Level113::kGiveSeconds + 0.1);
    }
  }
  // World positions, because an apple on the plate and a hand have different parents and their
  // local positions would not compare.
  engine::Vec2 world(const std::string& path) {
    engine::Vec3 p = object(path).transform().position();
    return {p.x, p.y};
  }
  void expectNear(engine::Vec2 a, engine::Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.5f) << what;
    EXPECT_NEAR(a.y, b.y, 0.5f) << what;
  }
  // Third press: the last apple goes to the third hand, the wrong effect
  // follows, then the reset; returns when the effect is gone.
  void loseByAThirdPress() {
    // Returns void because the ASSERT macros need it. The third press is not left to give, since
    // the locked button and plate are checked while the apple is still on its way.
    give(2);
    tap(Btn);
    game.frames(2);
    EXPECT_FALSE(component<engine::Button>(Btn).enabled());
    EXPECT_FALSE(dragEnabled(Plate));
    // With the two frames above, this ends just after the apple lands and well inside the end
    // delay; the next advance then runs past that delay.
    game.advance(Level113::kGiveSeconds);
    expectNear(world(Apple3), world(L + "Hand3"), "the last apple in the third hand");
    EXPECT_TRUE(wrong().empty()) << "the wrong effect waits half a second";
    game.advance(Level113::kEndDelay);
    ASSERT_EQ(wrong().size(), 1u);
    EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    // Bounded at 600 frames, so an effect that never goes away fails the test instead of hanging
    // it.
    for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
    ASSERT_TRUE(wrong().empty());
    game.frames(1);
  }
};

TEST_F(Level113Test, EachPressHandsTheNextAppleToTheNextHand) {
  open("Agent213");
  auto& level = component<Level113>("Canvas/Level");
  // Noted before the first press, to prove that one press moves one apple only.
  engine::Vec2 apple2 = world(L + "Apple2");
  EXPECT_FALSE(dragEnabled(Plate));
  give(1);
  EXPECT_EQ(level.count, 1);
  expectNear(world(L + "Apple1"), world(L + "Hand1"), "the first apple");
  expectNear(world(L + "Apple2"), apple2, "the second apple still on the plate");
  EXPECT_FALSE(dragEnabled(Plate));
  give(1);
  EXPECT_EQ(level.count, 2);
  expectNear(world(L + "Apple2"), world(L + "Hand2"), "the second apple");
  EXPECT_TRUE(dragEnabled(Plate));
  EXPECT_TRUE(interactable(Btn));
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level113Test, AThirdPressIsWrongAndSetsEverythingBack) {
  open("Agent213");
  auto& level = component<Level113>("Canvas/Level");
  // Taken before any press, so the reset is measured against the scene's own start.
  engine::Vec2 plate = world(Plate), apple1 = world(L + "Apple1"), apple2 = world(L + "Apple2"),
               apple3 = world(Apple3);
  loseByAThirdPress();
  EXPECT_EQ(level.count, 0);
  EXPECT_TRUE(component<engine::Button>(Btn).enabled());
  EXPECT_FALSE(dragEnabled(Plate));
  expectNear(world(Plate), plate, "the plate");
  expectNear(world(L + "Apple1"), apple1, "the first apple");
  expectNear(world(L + "Apple2"), apple2, "the second apple");
  expectNear(world(Apple3), apple3, "the last apple");
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level113Test, TheRimAndTheButtonFollowThePlate) {
  open("Agent213");
  give(2);
  // Two apples must be out first, since the plate takes no drag before that. The rim and the
  // button are not its children, so they are compared while the finger still holds the plate.
  press(Plate);
  lastPoint_ = at(Plate);
  moveTo(lastPoint_ + engine::Vec2{-150, -60});
  expectNear(world(L + "PlateFront"), world(Plate), "the rim");
  expectNear(world(Btn), world(Plate), "the button");
  release();
}

struct HandOverCase {
  const char* name;
  bool lostFirst;  // a third press and its reset before
  int gives;
  bool wins;
};

class Level113HandOver : public Level113Test, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(Level113HandOver, ThePlateMovesOnlyAfterTwoApplesAndWinsAtTheThirdHand) {
  const HandOverCase& c = GetParam();
  open("Agent213");
  if (c.lostFirst) loseByAThirdPress();
  give(c.gives);
  // Measured after the gives and just before the drag, so any difference comes from the drag
  // alone.
  engine::Vec2 plate = world(Plate);
  drag(Plate, L + "Hand3");
  game.frames(2);
  if (!c.wins) {
    expectNear(world(Plate), plate, "the plate");
    // A second is time enough for a delayed effect to show up.
    game.advance(1);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
    return;
  }
  EXPECT_FALSE(component<engine::Button>(Btn).enabled());
  EXPECT_FALSE(dragEnabled(Plate));
  EXPECT_TRUE(correct().empty());
  game.advance(Level113::kEndDelay);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The plate stays with the hand; pressing or dragging again does nothing.
  engine::Vec2 handed = world(Plate);
  // Each of these could undo or repeat the win: a press, a pull to another hand, and a second
  // delivery to the third hand.
  tap(Btn);
  drag(Plate, L + "Hand1");
  drag(Plate, L + "Hand3");
  game.advance(1);
  expectNear(world(Plate), handed, "the handed plate");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The rows after a reset show that counting starts again from zero: one give makes the count 1 and
// the plate stays locked, two make it 2 and free it.
INSTANTIATE_TEST_SUITE_P(Gives, Level113HandOver,
                         ::testing::Values(HandOverCase{"NoneGiven", false, 0, false},
                                           HandOverCase{"OneGiven", false, 1, false},
                                           HandOverCase{"TwoGiven", false, 2, true},
                                           HandOverCase{"OneGivenAfterAReset", true, 1, false},
                                           HandOverCase{"TwoGivenAfterAReset", true, 2, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level113_test
