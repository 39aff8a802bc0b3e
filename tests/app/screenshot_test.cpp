// The executable draws a scene in the (offscreen) window and saves the last
// frame: pictures, fills, alpha, sibling order, labels and Arabic text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app_run.h"
#include "shot.h"

namespace tanglewit::test {
namespace {

class ScreenshotTest : public testing::Test {
 protected:
  TempFolder tmp;
};

TEST_F(ScreenshotTest, WindowDrawsTheSceneIntoTheSavedFrame) {
  auto png = tmp / "out.png";
  // A window of another shape than the phone's: the frame is still the logical screen.
  RunResult r = runTanglewit(tmp, {"--scene", "render-check", "--frames", "10", "--size", "400x900", "--screenshot", png.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Shot shot(png);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 1080);
  EXPECT_EQ(shot.height(), 1920);

  const Rgba background{31, 36, 46, 255};
  // RedBox spans x 390..690, y 1400..1600; the half-transparent blue square
  // after it (x 640..740, y 1450..1550) is drawn over it.
  expectColour(shot, 400, 1410, {255, 0, 0, 255}, "red box");
  expectColour(shot, 600, 1590, {255, 0, 0, 255}, "red box");
  expectColour(shot, 660, 1500, {128, 0, 128, 255}, "blue over red");
  expectColour(shot, 720, 1500, {16, 18, 150, 255}, "blue over the background");
  expectColour(shot, 380, 1500, background, "left of the red box");
  // GreenFill spans x 340..740 and is filled half way from the left.
  expectColour(shot, 350, 1150, {0, 255, 0, 255}, "filled half");
  expectColour(shot, 530, 1150, {0, 255, 0, 255}, "filled half");
  expectColour(shot, 560, 1150, background, "unfilled half");
  // A sprite that is missing: its colour, with its name written on it.
  expectColour(shot, 350, 220, {255, 255, 0, 255}, "placeholder");
  int dark = 0;
  for (int y = 230; y < 270; ++y)
    for (int x = 440; x < 640; ++x) dark += shot.at(x, y).b < 100 && shot.at(x, y).r < 100 ? 1 : 0;
  EXPECT_GT(dark, 100) << "the placeholder's name";

  // The "Hello" label (x 140..940, y 825..975) drew white glyphs, and not a box.
  int hello = count(shot.inkMask(140, 825, 800, 150));
  EXPECT_GT(hello, 2000);
  EXPECT_LT(hello, 800 * 150 / 3);

  // The same Arabic words shaped and unshaped, in boxes of the same size.
  auto shaped = shot.inkMask(90, 575, 900, 150);
  auto plain = shot.inkMask(90, 375, 900, 150);
  EXPECT_GT(count(shaped), 2000);
  EXPECT_GT(count(plain), 2000);
  int differ = 0;
  for (size_t i = 0; i < shaped.size(); ++i) differ += shaped[i] != plain[i] ? 1 : 0;
  EXPECT_GT(differ, count(shaped) / 3) << "shaped Arabic looks like the unshaped letters";
}

TEST_F(ScreenshotTest, HeadlessScreenshotNeedsNoWindow) {
  auto png = tmp / "headless.png";
  RunResult r = runTanglewit(tmp, {"--headless", "--scene", "render-check", "--frames", "2", "--screenshot", png.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Shot shot(png);
  ASSERT_TRUE(shot.ok());
  expectColour(shot, 400, 1410, {255, 0, 0, 255}, "red box");
  expectColour(shot, 660, 1500, {128, 0, 128, 255}, "blue over red");
}

// A pilot level's placeholder art: the lion tile of Tom100 shows the emoji
// in its colours, not a flat card with a caption.
TEST_F(ScreenshotTest, ALevelShowsItsEmojiPictures) {
  auto png = tmp / "lion.png";
  RunResult r = runTanglewit(tmp, {"--headless", "--scene", "Tom100", "--frames", "5", "--screenshot", png.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("is missing"), std::string::npos) << r.err;
  Shot shot(png);
  ASSERT_TRUE(shot.ok());
  // The tile "Aslan": 420 x 360 at (260, 250) from the screen's centre.
  auto inTile = [&](int cx, int cy, auto&& test) {
    int n = 0;
    for (int y = cy - 180; y < cy + 180; ++y)
      for (int x = cx - 210; x < cx + 210; ++x) n += test(shot.at(x, y)) ? 1 : 0;
    return n;
  };
  auto mane = [](Rgba c) { return c.r > 100 && c.r > c.g + 25 && c.g > c.b && c.b < 110; };  // brown
  auto face = [](Rgba c) { return c.r > 220 && c.g > 150 && c.g < 215 && c.b < 60; };        // yellow
  const int area = 420 * 360;
  EXPECT_GT(inTile(800, 1210, face), area / 20) << "the lion's face";
  EXPECT_GT(inTile(800, 1210, mane), area / 10) << "the lion's mane";
  // The elephant beside it is grey, with none of the lion's colours.
  EXPECT_LT(inTile(280, 1210, face), area / 200);
  EXPECT_LT(inTile(280, 1210, mane), area / 200);
}

}  // namespace
}  // namespace tanglewit::test
