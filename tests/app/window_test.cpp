// The window shows the logical screen scaled to fit, with bars; window
// points map back to logical pixels, y up.
#include "engine/sdl/window.h"

#include <gtest/gtest.h>

#include "engine/context/context.h"

namespace engine::test {
namespace {

struct MapCase {
  const char* name;
  int width, height;
  Vec2 window;   // a point of the window, y down
  Vec2 logical;  // where the game sees it
};

class WindowMapTest : public testing::TestWithParam<MapCase> {};

TEST_P(WindowMapTest, WindowPointsMapToTheLogicalScreen) {
  const MapCase& c = GetParam();
  Context ctx;
  WindowDef def;
  def.width = c.width;
  def.height = c.height;
  auto w = Window::open(def);
  ASSERT_TRUE(w) << w.error();
  Vec2 p = (*w)->windowToLogical(c.window);
  EXPECT_NEAR(p.x, c.logical.x, 0.5f);
  EXPECT_NEAR(p.y, c.logical.y, 0.5f);
}

// 540 x 960 is the phone's shape at half size; 400 x 900 is narrower, so
// bars above and below (the screen is 711 points high, 94.5 from the top);
// 1000 x 960 is wider, so bars at the sides (540 points wide, 230 from the left).
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMapTest,
    testing::Values(MapCase{"HalfSizeCentre", 540, 960, {270, 480}, {540, 960}},
                    MapCase{"HalfSizeTopLeft", 540, 960, {0, 0}, {0, 1920}},
                    MapCase{"HalfSizeBottomRight", 540, 960, {540, 960}, {1080, 0}},
                    MapCase{"NarrowCentre", 400, 900, {200, 450}, {540, 960}},
                    MapCase{"NarrowTopOfScreen", 400, 900, {0, 94.5f}, {0, 1920}},
                    MapCase{"NarrowInTheBar", 400, 900, {0, 0}, {0, 1920 + 94.5f * 1920 / 711.11f}},
                    MapCase{"WideLeftEdge", 1000, 960, {230, 960}, {0, 0}},
                    MapCase{"WideRightEdge", 1000, 960, {770, 0}, {1080, 1920}}),
    [](const testing::TestParamInfo<MapCase>& i) { return std::string(i.param.name); });

TEST(WindowTest, FingerPositionsAreShareOfTheWindow) {
  Context ctx;
  auto w = Window::open({});
  ASSERT_TRUE(w) << w.error();
  Vec2 p = (*w)->normalizedToLogical({0.25f, 0.75f});
  EXPECT_NEAR(p.x, 270, 0.5f);
  EXPECT_NEAR(p.y, 480, 0.5f);
}

}  // namespace
}  // namespace engine::test
