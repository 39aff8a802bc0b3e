/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, position and size delta,
 * and how the result carries over to world corners and hit tests. A table of layouts runs through
 * one parameterised test, which sets the inputs, compares all derived values and then rebuilds the
 * layout from its offsets. The remaining tests change a layout after it was built, or mirror,
 * flatten and rotate a rectangle.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/ui/rect_utility.h"

namespace engine {
namespace {

// The label tells which of the many comparisons in one case failed. The tolerance absorbs float
// rounding from scaling and rotating.
void expectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// The first five vectors are set and the rest is expected. In the partly stretched case the
// anchors span 0.25 to 0.75 of 400, which is 200, and the size delta adds 10, so the width is 210.
// Its pivot lies on the left anchor, at -200 + 0.25 * 400 = -100.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;            // expected, relative to the pivot
  Vec2 localPosition;   // expected, in the parent's space
  // The lower offset is the position minus pivot times size delta. For the centred case that is 10
  // - 0.5 * 100 = -40 across and 20 - 0.5 * 50 = -5 up.
  Vec2 offsetMin, offsetMax;  // corners minus their anchor points
};

// Parent rectangle: 400 x 200 around its centre, so x -200..200, y -100..100.
const LayoutCase kCases[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
    {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
     {0, 0, 100, 50}, {-190, -80}, {10, 20}, {110, 70}},
    {"top-right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 30},
     {-60, -30, 60, 30}, {195, 95}, {-65, -35}, {-5, -5}},
    {"stretched both ways with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
     {-190, -80, 380, 160}, {0, 0}, {10, 20}, {-10, -20}},
    {"stretched along the top, pivot on the top edge", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50},
     {-200, -50, 400, 50}, {0, 90}, {0, -60}, {0, -10}},
    {"partly stretched, pivot on the left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {10, 20},
     {0, -10, 210, 20}, {-100, 0}, {0, -10}, {10, 10}},
};

// GoogleTest finds this overload through the type's namespace and shows the case name in a failure
// instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, RectPositionOffsetsAndCorners) {
  const LayoutCase& c = GetParam();
  Context ctx;
  GameObject& parent = ctx.createObject("Parent");
  parent.transform().setSizeDelta({400, 200});
  // The parent is moved and doubled in size so that local and world values differ. The child's
  // rectangle, position and offsets must not notice either.
  parent.transform().setLocalPosition({1000, 500, 0});
  parent.transform().setLocalScale({2, 2, 1});
  GameObject& child = ctx.createObject("Child", &parent);
  Transform& t = child.transform();
  t.setAnchorMin(c.anchorMin);
  t.setAnchorMax(c.anchorMax);
  t.setPivot(c.pivot);
  t.setAnchoredPosition(c.anchoredPosition);
  t.setSizeDelta(c.sizeDelta);

  Rect r = t.rect();
  expectNear(r.min(), c.rect.min(), "rect min");
  expectNear(r.size(), c.rect.size(), "rect size");
  expectNear(t.localPosition().xy(), c.localPosition, "local position");
  expectNear(t.offsetMin(), c.offsetMin, "offset min");
  expectNear(t.offsetMax(), c.offsetMax, "offset max");

  Vec3 corners[4];
  t.worldCorners(corners);
  // Local corners go to world space by the parent's scale of 2 and its position. For the centred
  // case x runs from 1000 + 2 * (10 - 50) = 920 to 1000 + 2 * (10 + 50) = 1120.
  Vec2 lo = Vec2{1000, 500} + (c.localPosition + c.rect.min()) * 2;
  Vec2 hi = Vec2{1000, 500} + (c.localPosition + c.rect.max()) * 2;
  expectNear(corners[0].xy(), lo, "bottom-left");
  expectNear(corners[1].xy(), {lo.x, hi.y}, "top-left");
  expectNear(corners[2].xy(), hi, "top-right");
  expectNear(corners[3].xy(), {hi.x, lo.y}, "bottom-right");

  // Writing the offsets back gives the same layout.
  t.setSizeDelta({1, 1});
  // Unrelated values are put in first, so the round trip cannot pass on what was left from the
  // setup above.
  t.setAnchoredPosition({7, 7});
  t.setOffsetMin(c.offsetMin);
  // Setting the upper corner must leave the lower one where it was just put, otherwise the size
  // and position below come out wrong.
  t.setOffsetMax(c.offsetMax);
  expectNear(t.anchoredPosition(), c.anchoredPosition, "anchored position from offsets");
  expectNear(t.sizeDelta(), c.sizeDelta, "size delta from offsets");
}

// Names are built from the index because the case names contain spaces and commas, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(AnchorsAndPivots, RectLayout, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(RectLayoutRuntime, StretchedChildFollowsParentResizeAndAnchoredChildKeepsItsOffset) {
  Context ctx;
  GameObject& parent = ctx.createObject("Parent");
  parent.transform().setSizeDelta({400, 200});
  GameObject& fill = ctx.createObject("Fill", &parent);
  fill.transform().setAnchorMin({0, 0});
  fill.transform().setAnchorMax({1, 1});
  fill.transform().setSizeDelta({-20, -20});
  GameObject& corner = ctx.createObject("Corner", &parent);
  corner.transform().setAnchorMin({1, 1});
  corner.transform().setAnchorMax({1, 1});
  corner.transform().setAnchoredPosition({-10, -10});

  // The fill becomes 800 - 20 by 600 - 20. The corner's anchor moves to 400, 300 from the centre,
  // and its offset of -10 gives 390, 290.
  parent.transform().setSizeDelta({800, 600});
  EXPECT_EQ(fill.transform().rect().size(), (Vec2{780, 580}));
  expectNear(corner.transform().localPosition().xy(), {390, 290}, "corner follows the top-right anchor");

  // Anchors changed at run time take effect at once.
  fill.transform().setAnchorMax({0.5f, 1});
  // The anchors now span half of 800, so the width is 400 - 20 = 380.
  EXPECT_EQ(fill.transform().rect().width, 380);
}

TEST(RectLayoutRuntime, NegativeScaleMirrorsAndZeroScaleCollapsesTheRectangle) {
  Context ctx;
  GameObject& g = ctx.createObject("Box");
  g.transform().setSizeDelta({100, 50});
  g.transform().setLocalPosition({500, 500, 0});

  // Corners keep their local identity when mirrored: the local left edge at -50 lands at 500 + 50
  // = 550, so "left" is now on the right.
  g.transform().setLocalScale({-1, 1, 1});
  Vec3 c[4];
  g.transform().worldCorners(c);
  expectNear(c[0].xy(), {550, 475}, "mirrored bottom-left");
  expectNear(c[2].xy(), {450, 525}, "mirrored top-right");
  // A mirrored rectangle still covers the same screen area.
  EXPECT_TRUE(rect_utility::rectangleContainsScreenPoint(g.transform(), {460, 480}, nullptr));
  EXPECT_FALSE(rect_utility::rectangleContainsScreenPoint(g.transform(), {440, 480}, nullptr));

  // With no width left, all corners share one x and the transform cannot be undone across, so even
  // the centre must count as outside.
  g.transform().setLocalScale({0, 1, 1});
  g.transform().worldCorners(c);
  EXPECT_EQ(c[0].x, c[2].x);
  EXPECT_FALSE(rect_utility::rectangleContainsScreenPoint(g.transform(), {500, 500}, nullptr));
}

TEST(RectLayoutRuntime, RotatedRectangleIsHitWhereItIsDrawn) {
  Context ctx;
  GameObject& g = ctx.createObject("Bar");
  g.transform().setSizeDelta({200, 20});
  g.transform().setLocalPosition({500, 500, 0});
  // The 200 x 20 bar now stands upright, covering x 490 to 510 and y 400 to 600.
  g.transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(rect_utility::rectangleContainsScreenPoint(g.transform(), {500, 590}, nullptr));
  EXPECT_FALSE(rect_utility::rectangleContainsScreenPoint(g.transform(), {590, 500}, nullptr));
  Vec2 local;
  ASSERT_TRUE(rect_utility::screenPointToLocalPointInRectangle(g.transform(), {500, 590}, nullptr, local));
  // Going back to local space undoes the turn, so 90 pixels above the centre become 90 along the
  // bar's own x axis.
  expectNear(local, {90, 0}, "local point of a rotated rectangle");
}

}  // namespace
}  // namespace engine
