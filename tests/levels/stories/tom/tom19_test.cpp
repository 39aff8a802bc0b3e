// Tom19 through its scene: the lions look to the middle every 4 s, and Tom
// and Mick must then be on the grass; a shake drops the leaves, and both
// hidden in them win. Caught, they are put back on the grass in place.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders_2d.h"
#include "levels/stories/tom/tom_test.h"

namespace tom19_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Tom = Level + "/Tom", Mick = Level + "/Mick";
const std::string Leaves = Level + "/leaves", Landing = Level + "/LeavesTarget";
const char* const Looking = "emoji:👀";
const char* const Away = "emoji:💤";

class Tom19Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom19");
    opened = now();
    tomStart = anchored(Tom);
    mickStart = anchored(Mick);
  }
  const std::string& gaze(int lion) { return sprite(Level + "/Lion" + std::to_string(lion) + "/Gaze"); }
  bool watching() { return gaze(1) == Looking; }
  void dropLeaves() {
    game.input().shake(0.25f);
    game.advance(1.1f);
  }
  // On to the start of the lions' next look away.
  void untilTheyLookAway() {
    ASSERT_TRUE(runUntil([&] { return watching(); }, 4.1));
    ASSERT_TRUE(runUntil([&] { return !watching(); }, 2.1));
  }
  // Slid towards the pile until it takes the piece.
  void hide(const std::string& piece) {
    ASSERT_TRUE(slideUntil(piece, Landing, [&] { return !dragEnabled(piece); }));
  }
  void expectHome(const std::string& piece, engine::Vec2 start) {
    EXPECT_NEAR(anchored(piece).x, start.x, 0.01f) << piece;
    EXPECT_NEAR(anchored(piece).y, start.y, 0.01f) << piece;
  }
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
  // The wrong effect at the level, then gone; the time it came.
  double caught() {
    const bool came = runUntil([&] { return !wrong().empty(); }, 4.5);
    EXPECT_TRUE(came);
    if (!came) return -1;
    const double at = now();
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    EXPECT_FALSE(dragEnabled(Tom));
    EXPECT_FALSE(dragEnabled(Mick));
    EXPECT_TRUE(runUntil([&] { return wrong().empty(); }, 10));
    game.frames(1);
    return at;
  }
  double opened = 0;
  engine::Vec2 tomStart, mickStart;
};

TEST_F(Tom19Test, BothHiddenInTheFallenLeavesWinOnce) {
  EXPECT_EQ(gaze(1), Away);
  EXPECT_FALSE(component<engine::BoxCollider2D>(Leaves).enabled());
  dropLeaves();
  EXPECT_TRUE(component<engine::BoxCollider2D>(Leaves).enabled());
  EXPECT_NEAR(world(Leaves).x, world(Landing).x, 0.5f);
  EXPECT_NEAR(world(Leaves).y, world(Landing).y, 0.5f);
  untilTheyLookAway();
  EXPECT_EQ(gaze(2), Away);
  hide(Tom);
  game.advance(1.05f);
  EXPECT_NEAR(world(Tom).y, world(Leaves).y, 0.5f);
  EXPECT_NEAR(alpha(Tom), 0, 0.01f);
  EXPECT_TRUE(correct().empty());
  hide(Mick);
  expectWinEffectAfter(1.4f);
  // The lions look on at two safe friends, and a second shake moves nothing.
  const engine::Vec3 pile = world(Leaves);
  game.input().shake(0.25f);
  EXPECT_TRUE(runUntil([&] { return watching(); }, 4.1));
  game.advance(1);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(world(Leaves), pile);
  expectPassesOnce();
}

// What the player does before the lions' first look is judged.
enum class Move { OntoTheLandingPlaceBeforeTheShake, OutWhenTheyTurn, LeavingWhileTheyLook, OutAndBackBeforeTheyTurn };

struct CatchCase {
  const char* name;
  Move move;
  double caughtAfter;  // seconds after opening; 0: not caught
};

class Tom19Catches : public Tom19Test, public ::testing::WithParamInterface<CatchCase> {
 protected:
  // Dragged up off the grass by dy and let go.
  void up(const std::string& piece, float dy) { drag(piece, at(piece) + engine::Vec2{0, dy}); }
  void play(Move m) {
    switch (m) {
      case Move::OntoTheLandingPlaceBeforeTheShake: return drag(Tom, Landing);
      case Move::OutWhenTheyTurn: return up(Mick, 450);
      case Move::LeavingWhileTheyLook:
        ASSERT_TRUE(runUntil([&] { return watching(); }, 4.1));
        game.advance(0.5f);
        return up(Tom, 450);
      case Move::OutAndBackBeforeTheyTurn:
        up(Tom, 450);
        return up(Tom, -450);
    }
  }
};

TEST_P(Tom19Catches, AnyoneOffTheGrassWhileTheLionsLookIsPutBack) {
  const CatchCase& c = GetParam();
  play(c.move);
  if (c.caughtAfter == 0) {
    game.advance(4.5f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  const double at = caught();
  EXPECT_NEAR(at - opened, c.caughtAfter, 0.1);
  expectHome(Tom, tomStart);
  expectHome(Mick, mickStart);
  EXPECT_TRUE(dragEnabled(Tom));
  EXPECT_TRUE(dragEnabled(Mick));
  EXPECT_EQ(gaze(1), Away);
  EXPECT_EQ(gaze(2), Away);
  // The lions' next look comes two seconds after the reset, and the same
  // scene can then be won.
  const double reset = now();
  ASSERT_TRUE(runUntil([&] { return watching(); }, 4.1));
  EXPECT_NEAR(now() - reset, 2, 0.05);
  EXPECT_TRUE(wrong().empty());
  dropLeaves();
  untilTheyLookAway();
  hide(Tom);
  hide(Mick);
  EXPECT_GT(runUntilPassed(), 0);
}

// The first look comes two seconds in; the place the leaves land hides
// nobody before the shake; a way out and back before the look is safe.
INSTANTIATE_TEST_SUITE_P(Tom19, Tom19Catches,
                         ::testing::Values(CatchCase{"OntoTheLandingPlaceBeforeTheShake", Move::OntoTheLandingPlaceBeforeTheShake, 2},
                                           CatchCase{"OutWhenTheyTurn", Move::OutWhenTheyTurn, 2},
                                           CatchCase{"LeavingWhileTheyLook", Move::LeavingWhileTheyLook, 2.85},
                                           CatchCase{"OutAndBackBeforeTheyTurn", Move::OutAndBackBeforeTheyTurn, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom19Test, OneHiddenBeforeTheOtherIsCaughtStaysHiddenAndTheOtherAloneWins) {
  dropLeaves();
  untilTheyLookAway();
  hide(Tom);
  drag(Mick, at(Mick) + engine::Vec2{0, 450});
  caught();
  // Back at the start, still faded out and counted.
  expectHome(Tom, tomStart);
  EXPECT_NEAR(alpha(Tom), 0, 0.01f);
  expectHome(Mick, mickStart);
  untilTheyLookAway();
  hide(Mick);
  expectWinEffectAfter(1.4f);
  expectPassesOnce();
}

}  // namespace tom19_test
