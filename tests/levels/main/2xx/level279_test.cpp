// Level279 through its scene: the ninja's drill is a jump (up), a kick
// (right) and a strike (down), each a swipe of its own and in that order;
// the strike wins half a second later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level279.h"
#include "levels/drag_fixture.h"

namespace level279_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Ninja = L + "Dojo/Ninja";

using Stroke = std::vector<engine::Vec2>;  // screen offsets from the dojo's middle, one touch
const Stroke Up{{0, 0}, {0, 250}};
const Stroke Right{{0, 0}, {250, 0}};
const Stroke Down{{0, 0}, {0, -250}};
const Stroke UpThenRight{{0, 0}, {0, 200}, {250, 200}};
const Stroke UpRightDown{{0, 0}, {0, 200}, {250, 200}, {250, -200}};

class Level279Test : public DragTest {
 protected:
  void SetUp() override { open("CaptainMary379"); }
  Level279& level() { return component<Level279>("Canvas/Level"); }
  void stroke(const Stroke& s) {
    const engine::Vec2 mid = at(L + "Dojo");
    game.input().touchDown(0, mid + s[0]);
    game.frames(1);
    lastPoint_ = mid + s[0];
    for (std::size_t i = 1; i < s.size(); ++i) moveTo(mid + s[i], 0.1f);
    release();
  }
};

struct DrillCase {
  const char* name;
  std::vector<Stroke> strokes;
  int count;
  const char* pose;
};

class Level279Drills : public Level279Test, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(Level279Drills, OnlyTheMovesInOrderCountEachWithItsOwnTouch) {
  const DrillCase& c = GetParam();
  auto whoosh = sound("whoosh279", 0.25);
  int sounds = 0;
  for (const Stroke& s : c.strokes) {
    const int before = level().count;
    stroke(s);
    sounds += playing(whoosh);
    EXPECT_TRUE(level().count == before || level().count == before + 1);
    game.advance(0.4f);
  }
  EXPECT_EQ(level().count, c.count);
  EXPECT_EQ(sounds, c.count);
  EXPECT_EQ(sprite(Ninja), c.pose);
  if (c.count < 3) {
    game.advance(1);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // The strike was the last stroke: the win comes 0.5 s after it.
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  stroke(Down);
  game.advance(0.6f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(level().count, 3);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Drills, Level279Drills,
    ::testing::Values(DrillCase{"InOrder", {Up, Right, Down}, 3, "emoji:🤺"},
                      DrillCase{"StrikeFirst", {Down, Right, Up, Right, Down}, 3, "emoji:🤺"},
                      DrillCase{"JumpTwice", {Up, Up, Down}, 1, "emoji:🤸"},
                      // One drag through the jump's and then the kick's direction: the jump only.
                      DrillCase{"JumpAndKickInOneDrag", {UpThenRight}, 1, "emoji:🤸"},
                      DrillCase{"AllInOneDrag", {UpRightDown}, 1, "emoji:🤸"},
                      DrillCase{"KickAfterTheOneDrag", {UpThenRight, Right, Down}, 3, "emoji:🤺"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level279Test, TheStrikeWinsHalfASecondLater) {
  stroke(Up);
  stroke(Right);
  stroke(Down);
  game.advance(0.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level279_test
