/*
 * Checks that a raw image's texture rectangle scrolls at a set speed, measured in scaled game
 * time. Each case puts the animator next to the image, steps the context a number of frames and
 * compares the corner and size of the rectangle.
 */
#include "core/components/raw_image_animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"
#include "engine/ui/raw_image.h"

namespace {

using engine::Vec2;

struct ScrollCase {
  const char* name;
  Vec2 speed;
  float timeScale;
  int frames;  // at 1/60 s
  Vec2 uv;     // expected corner; the size stays 2 x 3
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class RawImageScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(RawImageScroll, MovesTheTextureRectangleByGameTime) {
  const ScrollCase& c = GetParam();
  engine::Context ctx;
  engine::GameObject& g = ctx.createObject("Clouds");
  auto& image = g.addComponent<engine::RawImage>();
  // The corner starts at 0.25 and not at 0, so the cases show that scrolling adds to the rectangle
  // the image already has.
  image.setUvRect({0.25f, 0, 2, 3});
  auto& anim = g.addComponent<RawImageAnimator>();  // finds its own raw image
  anim.speed = c.speed;
  ctx.time().timeScale = c.timeScale;
  for (int i = 0; i < c.frames; ++i) ctx.step(1.0f / 60);
  engine::Rect r = image.uvRect();
  EXPECT_NEAR(r.x, c.uv.x, 1e-4);
  EXPECT_NEAR(r.y, c.uv.y, 1e-4);
  EXPECT_FLOAT_EQ(r.width, 2);
  EXPECT_FLOAT_EQ(r.height, 3);
}

// The corner moves by speed x frames / 60 x time scale. At half time scale 60 frames are 0.5 s, so
// speed 1 takes x from 0.25 to 0.75. With speed -1 for 30 frames x goes to -0.25: the corner isn't
// wrapped back into 0 to 1.
INSTANTIATE_TEST_SUITE_P(Table, RawImageScroll,
                         ::testing::Values(ScrollCase{"StillAtZeroSpeed", {0, 0}, 1, 60, {0.25f, 0}},
                                           ScrollCase{"HalfAUnitASecond", {0.5f, 0}, 1, 60, {0.75f, 0}},
                                           ScrollCase{"BothAxesEitherWay", {-1, 2}, 1, 30, {-0.25f, 1}},
                                           ScrollCase{"HalfTimeScaleHalfTheWay", {1, 1}, 0.5f, 60, {0.75f, 0.5f}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
