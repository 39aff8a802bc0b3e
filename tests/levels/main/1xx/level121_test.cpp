// Level121 through its scene: the square dropped across the red line
// splits at the line into two halves that slide 50 apart, and the level
// wins 1.5 s later; dropped away from the line it stays whole and can be
// moved again.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level121.h"
#include "levels/drag_fixture.h"

namespace level121_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Square = L + "Square", Line = L + "Line", Left = L + "Square/Left", Right = L + "Square/Right";

class Level121Test : public DragTest {
 protected:
  void SetUp() override { open("Agent221"); }
  Level121& level() { return component<Level121>(Level); }
  // The screen point that puts the square's centre where the line crosses
  // it at fraction f of its width from its left edge.
  engine::Vec2 dropFor(float f) {
    float halfWidth = at(Square).x - screenLeftEdge();
    return at(Line) + engine::Vec2{(0.5f - f) * 2 * halfWidth, 0};
  }
  float screenLeftEdge() {
    engine::Vec3 corners[4];
    object(Square).transform().worldCorners(corners);
    return corners[0].x;
  }
  // The fraction of the square left of the line, as it lies.
  float lineFraction() {
    engine::Transform& s = object(Square).transform();
    return (object(Line).transform().anchoredPosition().x - s.anchoredPosition().x) / s.rect().width;
  }
  bool whole() {
    return component<engine::Image>(Square).enabled() && dragEnabled(Square) && !object(Left).activeSelf() &&
           !object(Right).activeSelf();
  }
};

struct Cut {
  const char* name;
  float fraction;  // of the square's width left of the line
};

class Level121Cut : public Level121Test, public ::testing::WithParamInterface<Cut> {};

TEST_P(Level121Cut, TheSquareDroppedAcrossTheLineSplitsThereAndWinsOnce) {
  float f = GetParam().fraction;
  drag(Square, dropFor(f));
  ASSERT_NEAR(lineFraction(), f, 0.01f);
  EXPECT_FALSE(component<engine::Image>(Square).enabled());
  EXPECT_FALSE(dragEnabled(Square));
  ASSERT_TRUE(object(Left).activeSelf());
  ASSERT_TRUE(object(Right).activeSelf());
  engine::Transform& l = object(Left).transform();
  engine::Transform& r = object(Right).transform();
  EXPECT_NEAR(l.anchorMax().x, lineFraction(), 1e-4f);
  EXPECT_NEAR(r.anchorMin().x, lineFraction(), 1e-4f);
  EXPECT_EQ(l.anchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(r.anchorMax(), (engine::Vec2{1, 1}));
  // The left half spans f of the square, the right one the rest.
  float width = object(Square).transform().rect().width;
  EXPECT_NEAR(l.rect().width, f * width + 1, 0.5f);
  EXPECT_NEAR(r.rect().width, (1 - f) * width + 1, 0.5f);
  // Laid over the shape each half stands at x 0.5 (its offsets 0 and 1);
  // from there they slide 50 apart.
  game.advance(1.05);
  EXPECT_NEAR(l.anchoredPosition().x, 0.5f - Level121::kSlide, 0.01f);
  EXPECT_NEAR(r.anchoredPosition().x, 0.5f + Level121::kSlide, 0.01f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  // The halves can no longer be picked up; nothing more comes.
  drag(Square, L + "Scissors");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Fractions, Level121Cut,
                         ::testing::Values(Cut{"Middle", 0.5f}, Cut{"ThirtyPercent", 0.3f}, Cut{"NearTheRight", 0.9f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level121Test, DroppedAwayFromTheLineItStaysWholeAndDraggable) {
  engine::Vec2 away = at(Line) + engine::Vec2{-420, 0};
  drag(Square, away);
  EXPECT_FALSE(level().isTouching);
  game.advance(2);
  EXPECT_TRUE(whole());
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  // Over the line and off it again before the drop: still no cut.
  lastPoint_ = at(Square);
  press(Square);
  moveTo(dropFor(0.5f), 0.3f);
  EXPECT_TRUE(level().isTouching);
  moveTo(away, 0.3f);
  EXPECT_FALSE(level().isTouching);
  release();
  game.advance(2);
  EXPECT_TRUE(whole());
  drag(Square, dropFor(0.5f));
  EXPECT_FALSE(whole());
  expectPassesOnce();
}

}  // namespace level121_test
