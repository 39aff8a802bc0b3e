// The executable draws a scene in the (offscreen) window and saves the last
// frame: pictures, fills, alpha, sibling order, labels and Arabic text.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app_run.h"

namespace tanglewit::test {
namespace {

struct Rgba {
  int r, g, b, a;
};

// A saved frame, read in logical pixels with y up as the game places things.
class Shot {
 public:
  explicit Shot(const std::filesystem::path& png) {
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    if (raw) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgba at(int x, int yUp) const {
    int y = surface_->h - 1 - yUp;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels of a box (x0, y0 bottom-left, y up) that are nearly white: text.
  std::vector<bool> inkMask(int x0, int y0, int w, int h) const {
    std::vector<bool> m;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        Rgba c = at(x, y);
        m.push_back(c.r > 160 && c.g > 160 && c.b > 160);
      }
    return m;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

void expectColour(const Shot& s, int x, int y, Rgba want, const char* what) {
  Rgba c = s.at(x, y);
  EXPECT_NEAR(c.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(c.b, want.b, 3) << what << " at " << x << "," << y;
}

int count(const std::vector<bool>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }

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

}  // namespace
}  // namespace tanglewit::test
