// Level218 through its scene: the detector blinks at random while held, and
// the treasure comes up where the pick digs once the rock is off the spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/main/2xx/level218.h"
#include "levels/drag_fixture.h"

namespace level218_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Rock = L + "Rock", Pick = L + "Pick", Spot = L + "TreasureSpot", Hole = L + "Hole",
                  Detector = L + "MetalDetector", Light = L + "MetalDetector/Light";

class Level218Test : public DragTest {
 protected:
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Of the next seconds, the frames the light is on and its longest run.
  struct Lit {
    int frames = 0, longest = 0;
  };
  Lit lit(float seconds) {
    Lit out;
    for (int i = 0, run = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.frames(1);
      run = shown(Light) ? run + 1 : 0;
      out.frames += run > 0;
      out.longest = std::max(out.longest, run);
    }
    return out;
  }
};

enum Step { RockOff, RockBack, Dig };

struct DigCase {
  const char* name;
  std::vector<Step> steps;
  bool finds;
};

class Level218Digs : public Level218Test, public ::testing::WithParamInterface<DigCase> {};

TEST_P(Level218Digs, TheTreasureIsUnderTheRock) {
  const DigCase& c = GetParam();
  open("SmithJoe318");
  auto dig = sound("dig", 1);
  component<Level218>("Canvas/Level").showelSound = {"dig"};
  const engine::Vec2 aside = at(Spot) + engine::Vec2{-420, 250};
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    if (c.steps[i] == RockOff) drag(Rock, aside);
    if (c.steps[i] == RockBack) drag(Rock, Spot);
    if (c.steps[i] == Dig && i + 1 < c.steps.size()) {
      drag(Pick, Spot);
      drag(Pick, at(Spot) + engine::Vec2{300, -250});
    }
    // The last dig from the moment the pick is in.
    if (c.steps[i] == Dig && i + 1 == c.steps.size()) slideUntil(Pick, Spot, [&] { return shown(Hole); });
  }
  EXPECT_EQ(shown(Hole), c.finds);
  EXPECT_EQ(playing(dig), c.finds ? 1 : 0);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), c.finds ? 1u : 0u);
  if (!c.finds) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The pick taken out and back in digs nothing more.
  drag(Pick, at(Spot) + engine::Vec2{300, -250});
  drag(Pick, Spot);
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level218Digs,
                         ::testing::Values(DigCase{"RockMovedThenDug", {RockOff, Dig}, true},
                                           DigCase{"DugThroughTheRock", {Dig}, false},
                                           DigCase{"RockPushedBack", {RockOff, RockBack, Dig}, false},
                                           DigCase{"RockBackThenOffAgain", {RockOff, RockBack, Dig, RockOff, Dig}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level218Test, TheDetectorBlinksAtRandomOnlyWhileHeld) {
  open("SmithJoe318");
  EXPECT_EQ(lit(6).frames, 0);
  // Held far from the treasure it blinks all the same: half a second at a
  // time, after pauses of at most 2.5 s.
  lastPoint_ = at(Detector);
  press(Detector);
  moveTo(at(L + "Palm"));
  Lit held = lit(13);
  EXPECT_GE(held.frames, 4 * 30 - 1);
  EXPECT_NEAR(held.longest, 30, 1);
  release();
  game.advance(0.6f);  // a blink under way ends
  EXPECT_EQ(lit(6).frames, 0);
}

}  // namespace level218_test
