// Level175 through its scene: the stone's first contact breaks the window,
// switches the stone's drag off and wins 1.5 s later, the effect inside the
// stone; a drop anywhere else leaves everything as it was.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level175.h"
#include "levels/drag_fixture.h"

namespace level175_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Stone = L + "Stone", Window = L + "Window", Whole = L + "Window/Whole",
                  Broken = L + "Window/Broken";

class Level175Test : public DragTest {
 protected:
  void SetUp() override { open("Prison275"); }
  Level175_Stone& stone() { return component<Level175_Stone>(Stone); }
  void expectWhole() {
    EXPECT_TRUE(object(Whole).activeSelf());
    EXPECT_FALSE(object(Broken).activeSelf());
    EXPECT_FALSE(stone().over);
    EXPECT_TRUE(dragEnabled(Stone));
    EXPECT_TRUE(correct().empty());
  }
};

TEST_F(Level175Test, TheStoneBreaksTheWindowAndWinsOnceInsideTheStone) {
  ASSERT_TRUE(slideUntil(Stone, Window, [this] { return stone().over; }));
  EXPECT_FALSE(object(Whole).activeSelf());
  EXPECT_TRUE(object(Broken).activeSelf());
  EXPECT_FALSE(dragEnabled(Stone));
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Stone), object(Stone));
  // The stone cannot be dragged again, and a second contact adds nothing.
  engine::Vec2 here = at(Stone);
  drag(Stone, L + "House");
  EXPECT_LT(engine::Vec2::distance(at(Stone), here), 0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// Dropped where no collider is, the stone stays where it was let go.
class Level175Miss : public Level175Test, public ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(Level175Miss, TheStoneStaysWhereDroppedAndNothingBreaks) {
  drag(Stone, GetParam());
  EXPECT_LT(engine::Vec2::distance(at(Stone), GetParam()), 1);
  game.advance(2);
  expectWhole();
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spots, Level175Miss,
                         ::testing::Values(engine::Vec2{200, 300}, engine::Vec2{900, 600}, engine::Vec2{1000, 1300}));

}  // namespace level175_test
