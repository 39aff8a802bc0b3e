// Level44 through its scene: a swipe to the left brings the happy cat in.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/0xx/level44.h"
#include "levels/drag_fixture.h"

namespace level44_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cats = L + "Cats";

class Level44Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // A screen point at viewport x (0 left, 1 right), at the height of the cats.
  engine::Vec2 atX(float x) { return {x * 1080, at(Cats + "/Cat2").y}; }
  // Finger 0 down at viewport x from, slid to to; held until release().
  void swipe(float from, float to) {
    lastPoint_ = atX(from);
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    moveTo(atX(to));
  }
  Level44& level() { return component<Level44>("Canvas/Level"); }
};

// Strokes across the row: only a stroke more than a fifth of the screen to
// the left of its press slides the row, and it slides while the finger is
// down. A stroke from the middle cat that lifts still on it is a swipe, not
// a tap on that cat.
struct SwipeCase {
  const char* name;
  float from, to;
  bool slides;
};

class Level44Swipe : public Level44Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level44Swipe, SlidesTheRowOnlyForALeftSwipeOfMoreThanAFifth) {
  const SwipeCase& c = GetParam();
  open("Emily144");
  engine::Vec2 start = anchored(Cats);
  swipe(c.from, c.to);
  EXPECT_EQ(level().slided, c.slides);
  release();
  // The stroke is a swipe, not a tap on the cat it started on.
  EXPECT_TRUE(wrong().empty());
  game.advance(1.2);
  EXPECT_NEAR(anchored(Cats).x, start.x - (c.slides ? 1080 : 0), 0.01f);
  EXPECT_NEAR(anchored(Cats).y, start.y, 0.01f);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Strokes, Level44Swipe,
                         ::testing::Values(SwipeCase{"LeftPastAFifth", 0.5f, 0.29f, true},
                                           SwipeCase{"LeftShortOfAFifth", 0.5f, 0.31f, false},
                                           SwipeCase{"Right", 0.5f, 0.95f, false},
                                           SwipeCase{"LeftPastAFifthFromTheRight", 0.9f, 0.65f, true},
                                           SwipeCase{"LeftShortOfAFifthFromTheEdge", 0.98f, 0.83f, false},
                                           SwipeCase{"LeftEndingOnTheCatItStartedOn", 0.62f, 0.4f, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level44Test, Level44TwoShortSwipesDoNotAddUp) {
  open("Emily144");
  swipe(0.5f, 0.35f);
  release();
  swipe(0.35f, 0.2f);
  release();
  EXPECT_FALSE(level().slided);
  EXPECT_NEAR(anchored(Cats).x, 0, 0.01f);
}

class Level44WrongCat : public Level44Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level44WrongCat, ShowsTheWrongEffectAtThatCatEveryTime) {
  open("Emily144");
  const std::string cat = Cats + "/" + GetParam();
  for (int round = 0; round < 2; ++round) {
    tap(cat);
    game.frames(1);
    ASSERT_EQ(wrong().size(), 1u) << "round " << round;
    expectAt(wrong()[0]->gameObject(), object(cat), object("Canvas/Level"));
    game.advance(3.5);
    EXPECT_TRUE(wrong().empty());
  }
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(level().slided);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cats, Level44WrongCat, ::testing::Values("Cat1", "Cat2", "Cat3"));

TEST_F(Level44Test, Level44TheSlideBringsTheHappyCatIntoViewAndItWinsOnce) {
  open("Emily144");
  auto swish = sound("swish", 5);
  level().swipeSound.name = "swish";
  // Out of view to the right before the slide.
  EXPECT_GT(at(Cats + "/Cat4").x, 1080);
  swipe(0.6f, 0.1f);
  EXPECT_EQ(playing(swish), 1);
  release();
  game.advance(1.1);
  EXPECT_NEAR(at(Cats + "/Cat4").x, 540, 0.5f);
  // A second swipe moves nothing, with no second swish.
  swipe(0.8f, 0.1f);
  release();
  game.advance(1.1);
  EXPECT_NEAR(at(Cats + "/Cat4").x, 540, 0.5f);
  EXPECT_EQ(playing(swish), 1);

  tap(Cats + "/Cat4");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Cats + "/Cat4"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(Cats + "/Cat4"));
  tap(Cats + "/Cat4");
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

}  // namespace level44_test
