// Level256 through its scene: upside down, the bullies fall out of the
// picture and the hero smiles.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level256.h"
#include "levels/drag_fixture.h"

namespace level256_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";
const char* const kBullies[] = {"Bully1", "Bully2", "Bully3"};

class Level256Test : public DragTest {
 protected:
  Level256& level() { return component<Level256>("Canvas/Level"); }
};

struct TurnCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level256Turn : public Level256Test, public ::testing::WithParamInterface<TurnCase> {};

// The losing orientations run the same checks with the expected faces reversed, then stop before
// the part about the win.
TEST_P(Level256Turn, OnlyUpsideDownDropsTheBullies) {
  open("SmithJoe2356");
  float startY = anchored(L + "Bully2").y;
  turn(GetParam().orientation);
  EXPECT_EQ(level().over, GetParam().wins);
  // One second is enough to see the fall under way but is still short of the win's delay.
  game.advance(1);
  for (const char* b : kBullies) {
    EXPECT_EQ(sprite(L + b), GetParam().wins ? "emoji:😵" : "emoji:😠") << b;
    // They fall to y 5000 at 400 units a second.
    if (GetParam().wins) {
      EXPECT_GT(anchored(L + b).y, 300) << b;
    }
  }
  EXPECT_EQ(sprite(L + "Hero"), GetParam().wins ? "emoji:😄" : "emoji:😟");
  if (!GetParam().wins) {
    EXPECT_FLOAT_EQ(anchored(L + "Bully2").y, startY);
    // Five seconds in all have passed here, well beyond the 1.5 s after which a win would have
    // shown.
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // Native size of the sad face.
  auto& image = component<engine::Image>(L + "Bully1");
  EXPECT_EQ(object(L + "Bully1").transform().sizeDelta(), image.nativeSize());
  EXPECT_TRUE(correct().empty());  // the win waits 1.5 s
  // This brings the total to 1.6 s, just past the delay.
  game.advance(0.6f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Leaving the winning orientation and returning to it must not start a second win; the 2 s that
  // follow would be long enough for one to appear.
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// The enum's number serves as the test name, since GoogleTest needs unique names without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Orientations, Level256Turn,
                         ::testing::Values(TurnCase{DeviceOrientation::PortraitUpsideDown, true},
                                           TurnCase{DeviceOrientation::LandscapeLeft, false},
                                           TurnCase{DeviceOrientation::LandscapeRight, false},
                                           TurnCase{DeviceOrientation::FaceDown, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });

TEST_F(Level256Test, EachBullyFallsToFiveThousandAtFourHundredUnitsASecondEased) {
  open("SmithJoe2356");
  // The starting heights are read before the turn because both the distance and the duration of
  // each fall depend on them.
  float y0 = anchored(L + "Bully1").y, y2 = anchored(L + "Bully2").y;
  turn(DeviceOrientation::PortraitUpsideDown, 1);
  game.advance(2);
  // Speed-based: the way over 400 a second is the fall's duration, eased
  // by the tweening default.
  for (auto [path, from] : {std::pair{L + "Bully1", y0}, std::pair{L + "Bully2", y2}}) {
    // From y 200 the way is 4800 and the duration 12 s. After about 2.017 s the eased share is
    // roughly 0.308, so y is near 1678; a steady speed would give only about 1007.
    float way = Level256::kFallToY - from, duration = way / Level256::kFallSpeed;
    float t = 2 + 1.0f / 60;
    float expected = from + way * engine::tween::evaluateEase(engine::tween::Ease::OutQuad, t / duration);
    // The tolerance is one percent of the way, 48 units for a way of 4800, which is narrow enough
    // to tell the eased fall from a steady one.
    EXPECT_NEAR(anchored(path).y, expected, way * 0.01f) << path;
  }
}

}  // namespace level256_test
