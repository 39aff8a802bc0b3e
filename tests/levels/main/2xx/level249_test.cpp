// Level249 through its scene: drag the cat to the edge of the bank
// (anchored x 100 or more), then jump the river; from further left the
// jump falls in and the cat comes back.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/2xx/level249.h"
#include "levels/drag_fixture.h"

namespace level249_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat = L + "Cat";

class Level249Test : public DragTest {
 protected:
  void expectCatAt(const engine::Vec3& p) {
    EXPECT_NEAR(world(Cat).x, p.x, 0.5f);
    EXPECT_NEAR(world(Cat).y, p.y, 0.5f);
  }
  void slideCat(float dx) {
    if (dx != 0) drag(Cat, at(Cat) + engine::Vec2{dx, 0});
  }
  // The fall ends at fallEnd after 2 s; the wrong effect comes then, and
  // once it has gone the cat is back at the start with its drag on.
  void expectFall(const engine::Vec3& fallEnd, engine::Vec2 catStart) {
    game.advance(1.95f);
    EXPECT_TRUE(wrong().empty());
    game.advance(0.1f);
    expectCatAt(fallEnd);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(3.1f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_NEAR(anchored(Cat).x, catStart.x, 0.01f);
    EXPECT_NEAR(anchored(Cat).y, catStart.y, 0.01f);
    EXPECT_TRUE(interactable(L + "Jump"));
    EXPECT_TRUE(dragEnabled(Cat));
    EXPECT_TRUE(correct().empty());
  }
};

struct SlideCase {
  const char* name;
  float dx;    // screen points the cat is dragged from -300
  float catX;  // where it stands then
  bool wins;
};

class Level249Slides : public Level249Test, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Level249Slides, TheJumpMakesItFromAnchoredXOneHundred) {
  const SlideCase& c = GetParam();
  open("SmithJoe2349");
  engine::Vec2 catStart = anchored(Cat);
  slideCat(c.dx);
  EXPECT_NEAR(anchored(Cat).x, c.catX, 0.001f);
  tap(L + "Jump");
  game.frames(1);
  EXPECT_FALSE(interactable(L + "Jump"));
  EXPECT_FALSE(dragEnabled(Cat));
  if (!c.wins) {
    expectFall(world(L + "Fall3"), catStart);
    EXPECT_EQ(passes(), 0);
    return;
  }
  game.advance(1.0f);
  expectCatAt(world(L + "Win2"));
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The cat can no longer be dragged, nor the button pressed.
  slideCat(-300);
  expectCatAt(world(L + "Win2"));
  tap(L + "Jump");
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Slides, Level249Slides,
                         ::testing::Values(SlideCase{"WhereItSits", 0, -300, false},
                                           SlideCase{"NotQuiteAtTheEdge", 399, 99, false},
                                           SlideCase{"ExactlyOneHundred", 400, 100, true},
                                           SlideCase{"AtTheEdge", 440, 140, true},
                                           SlideCase{"AsFarAsItGoes", 700, 180, true},
                                           SlideCase{"TheWrongWay", -200, -340, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level249Test, TheFallIsTakenFromTheMarkersAtTheJump) {
  open("SmithJoe2349");
  engine::Vec2 catStart = anchored(Cat);
  engine::Vec3 moved = world(L + "Fall3") + engine::Vec3{-200, 300, 0};
  object(L + "Fall3").transform().setPosition(moved);
  tap(L + "Jump");
  expectFall(moved, catStart);
  // After the reset the cat can be dragged and jump again.
  slideCat(450);
  tap(L + "Jump");
  game.advance(1.05f);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level249Test, AJumpWhileTheCatIsHeldStopsIt) {
  open("SmithJoe2349");
  int ended = 0;
  component<DraggableItem>(Cat).DragEndedEvent.addListener([&ended] { ++ended; });
  lastPoint_ = at(Cat);
  press(Cat);
  moveTo(lastPoint_ + engine::Vec2{450, 0});
  fingerDown(1, L + "Jump");
  fingerUp(1);
  EXPECT_FALSE(component<DraggableItem>(Cat).dragging);
  release();
  EXPECT_EQ(ended, 0);
  game.advance(1.05f);
  expectCatAt(world(L + "Win2"));
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level249_test
