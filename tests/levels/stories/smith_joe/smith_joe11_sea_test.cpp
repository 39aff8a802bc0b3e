// The sea scrolls its picture sideways at its speed while it is switched on,
// the other way for a negative speed, and stays where it is once switched off.
#include "levels/stories/smith_joe/smith_joe11_sea.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/context/context.h"
#include "engine/ui/raw_image.h"

namespace smith_joe11_sea_test {

struct SeaCase {
  const char* name;
  std::optional<float> speed;  // the component's own default when unset
  int onFrames, offFrames;     // at 1/50 s, switched on and then off
  float x;                     // the texture rectangle's x at the end
};

class SmithJoe11SeaScroll : public ::testing::TestWithParam<SeaCase> {};

TEST_P(SmithJoe11SeaScroll, MovesOnlyTheTextureRectanglesXWhileSwitchedOn) {
  const SeaCase& c = GetParam();
  engine::Context ctx;
  engine::GameObject& g = ctx.createObject("Sea");
  auto& image = g.addComponent<engine::RawImage>();
  image.setUvRect({0.5f, 0.25f, 2, 1});
  auto& sea = g.addComponent<SmithJoe11Sea>();
  sea.im = &image;
  if (c.speed) sea.speed = *c.speed;
  for (int i = 0; i < c.onFrames; ++i) ctx.step(1.0f / 50);
  sea.setEnabled(false);
  for (int i = 0; i < c.offFrames; ++i) ctx.step(1.0f / 50);
  engine::Rect r = image.uvRect();
  EXPECT_NEAR(r.x, c.x, 1e-3);
  EXPECT_FLOAT_EQ(r.y, 0.25f);
  EXPECT_FLOAT_EQ(r.width, 2);
  EXPECT_FLOAT_EQ(r.height, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SmithJoe11SeaScroll,
                         ::testing::Values(SeaCase{"TenWidthsASecondByDefault", std::nullopt, 25, 0, 5.5f},
                                           SeaCase{"AtTheScenesSpeed", 0.2f, 50, 0, 0.7f},
                                           SeaCase{"NegativeSpeedScrollsBack", -0.4f, 50, 0, 0.1f},
                                           SeaCase{"SwitchedOffItFreezes", 0.2f, 25, 50, 0.6f},
                                           SeaCase{"SwitchedOffAtOnceNeverMoves", 3.0f, 0, 50, 0.5f}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace smith_joe11_sea_test
