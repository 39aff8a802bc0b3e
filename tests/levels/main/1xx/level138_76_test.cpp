// Level138_76 through its scene: the picture flies off the first edge it
// comes near (right, left, top, bottom, in that order) by 500 at 150 units
// per second, and the win comes 1 s later inside the picture's parent (the
// level passes before the picture has gone all the way).
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level138_76.h"
#include "levels/drag_fixture.h"

namespace level138_76_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Picture = "Canvas/Level/Picture";

class Level138Test : public DragTest {
 protected:
  void SetUp() override { open("Betty238"); }
  Level138_76& level() { return component<Level138_76>(Picture); }
};

struct Edge {
  const char* name;
  engine::Vec2 at;   // anchored, on the 1080 x 1920 canvas
  engine::Vec2 dir;  // the way it flies; zero when it stays
};

class Level138Edge : public Level138Test, public ::testing::WithParamInterface<Edge> {};

TEST_P(Level138Edge, FliesOffTheFirstEdgeItMeets) {
  const Edge& c = GetParam();
  object(Picture).transform().setAnchoredPosition(c.at);
  game.frames(2);
  const bool flies = c.dir.x != 0 || c.dir.y != 0;
  EXPECT_EQ(level().moved, flies);
  EXPECT_EQ(dragEnabled(Picture), !flies);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  engine::Vec2 mid = anchored(Picture);
  // 0.9 s and a frame or two at 150 a second.
  EXPECT_NEAR(mid.x, c.at.x + c.dir.x * 138, 4);
  EXPECT_NEAR(mid.y, c.at.y + c.dir.y * 138, 4);
  game.advance(0.15);
  if (!flies) {
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Level138Edge,
    ::testing::Values(Edge{"Right", {370, 0}, {1, 0}}, Edge{"JustShortOfRight", {369, 0}, {0, 0}},
                      Edge{"Left", {-370, 0}, {-1, 0}}, Edge{"JustShortOfLeft", {-369, 0}, {0, 0}},
                      Edge{"Top", {0, 925}, {0, 1}}, Edge{"JustShortOfTop", {0, 924}, {0, 0}},
                      Edge{"Bottom", {0, -925}, {0, -1}}, Edge{"CornerFliesSideways", {400, 940}, {1, 0}},
                      Edge{"BottomLeftCornerFliesLeft", {-400, -940}, {-1, 0}}, Edge{"Centre", {0, -80}, {0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level138Test, DraggedToTheEdgeItFliesWithItsSoundAndADragAfterChangesNothing) {
  auto whoosh = sound("whoosh", 2);
  level().ses.name = "whoosh";
  drag(Picture, engine::Vec2{540 + 300, 880});
  EXPECT_FALSE(level().moved);
  EXPECT_EQ(playing(whoosh), 0);
  drag(Picture, engine::Vec2{1000, 880});
  ASSERT_TRUE(level().moved);
  EXPECT_EQ(playing(whoosh), 1);
  // It no longer follows the finger.
  engine::Vec2 before = anchored(Picture);
  drag(Picture, engine::Vec2{100, 300});
  EXPECT_GE(anchored(Picture).x, before.x);
  expectPassesOnce();
  EXPECT_EQ(playing(whoosh), 0);
  EXPECT_EQ(correct().size(), 0u);
}

}  // namespace level138_76_test
