// Level213 through its scene: four players turned through their facings;
// the go button passes the ball along them, and only 1 -> 2 -> 3 -> 4 ->
// goal wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "levels/main/2xx/level213.h"
#include "levels/drag_fixture.h"

namespace level213_test {

using level_test::DragTest;

// Turns the players by taps, starts the pass with the Go button and follows the ball hop by hop in
// game time. The expected targets come from the level's own angle and target lists, indexed by the
// facing each player has when Go is tapped. A wrong hop must end in a reset of ball and button,
// and a right route in a single win. Further tests cover how a facing is derived from a rotation,
// including rotations that match none or two of the listed angles, and turns made while the ball
// is moving.
const std::string L = "Canvas/Level/";
std::string Player(int k) { return L + "Player" + std::to_string(k); }

class Level213Test : public DragTest {
 protected:
  Level213& level() { return component<Level213>("Canvas/Level"); }
  // Entry k holds the number of taps for player k + 1, so {2, 3, 0, 0} taps player 1 twice and
  // player 2 three times and leaves the others alone.
  void turn(const std::vector<int>& presses) {
    for (std::size_t k = 0; k < presses.size(); ++k)
      for (int i = 0; i < presses[k]; ++i) tap(Player(static_cast<int>(k) + 1));
  }
  float facing(int k) { return object(Player(k)).transform().eulerAngles().z; }
  engine::Vec2 ballAt() { return object(L + "Ball").transform().position().xy(); }
  engine::Vec2 worldOf(const engine::GameObject* g) { return g->transform().position().xy(); }
  // Comparing cosine and sine makes angles a full turn apart equal, so 360 passes for 0 and -90
  // for 270. Both are needed, since the cosine alone could not tell 90 from 270.
  static void expectAngle(float got, float want) {
    EXPECT_NEAR(std::cos(got * engine::kDeg2Rad), std::cos(want * engine::kDeg2Rad), 1e-4f) << got << " vs " << want;
    EXPECT_NEAR(std::sin(got * engine::kDeg2Rad), std::sin(want * engine::kDeg2Rad), 1e-4f) << got << " vs " << want;
  }
  const std::vector<float>& anglesOf(int k) {
    Level213& l = level();
    const std::vector<float>* all[] = {&l.player1zAngles, &l.player2zAngles, &l.player3zAngles, &l.player4zAngles};
    // Players are numbered from 1, so k must be 1 to 4; any other value reads outside the array.
    // The same holds for targetsOf.
    return *all[k - 1];
  }
  int activeOf(int k) { return level().GetActiveIndex(object(Player(k)), anglesOf(k)); }
  const Level213::Targets& targetsOf(int k) {
    Level213& l = level();
    const Level213::Targets* all[] = {&l.player1Targets, &l.player2Targets, &l.player3Targets, &l.player4Targets};
    return *all[k - 1];
  }
};

// The solution from the start facings (90, 0, 45, 90): 2, 3, 3 and 1 presses.
const std::vector<int> kRight = {2, 3, 3, 1};

struct PassCase {
  const char* name;
  std::vector<int> presses;
  int wrongHop;  // 1..4, 0: the goal
};

class Level213Passes : public Level213Test, public ::testing::WithParamInterface<PassCase> {};

TEST_P(Level213Passes, TheBallStopsAtTheFirstWrongHop) {
  const PassCase& c = GetParam();
  open("Fitness313");
  // The clips last 20 s, longer than a whole pass, so none ends during it and playing(move) equals
  // the number of hops started so far.
  auto move = sound("ball_move", 20), goal = sound("goal", 20);
  level().ballMoveSound = {"ball_move"};
  level().goalSound = {"goal"};
  engine::Vec2 start = ballAt();
  turn(c.presses);
  std::vector<int> facings;
  // Recorded before Go, because these facings decide where each hop should end, and the wrong
  // cases compare against them again after the reset.
  for (int k = 1; k <= 4; ++k) facings.push_back(activeOf(k));
  tap(L + "Go");
  EXPECT_FALSE(interactable(L + "Go"));
  // A winning route and a miss on the last shot both make all four hops; any other miss ends at
  // its own hop.
  int hops = c.wrongHop ? c.wrongHop : 4;
  // Each hop: 0.5 s to its target, a 0.3 s pause, then its check.
  for (int k = 1; k <= hops; ++k) {
    // Sampled 0.05 s after the ball should have arrived; the 0.25 s below completes the 0.8 s of
    // one hop. Hop 3 starts at 1.6 s and is therefore looked at 2.15 s after Go.
    game.advance(0.55f);
    EXPECT_EQ(playing(move), k);
    EXPECT_LT(engine::Vec2::distance(ballAt(), worldOf(targetsOf(k)[static_cast<std::size_t>(facings[k - 1])].get())), 1)
        << "hop " << k;
    game.advance(0.25f);
  }
  game.advance(0.1f);
  if (c.wrongHop) {
    // The pass stops there: no later hop, the ball waits at the wrong target.
    engine::Vec2 stopped = ballAt();
    // With the 0.1 s above this makes 0.45 s since the last check was due, and the next step 0.65
    // s, so the wrong effect must fall between them.
    game.advance(0.35f);
    EXPECT_TRUE(wrong().empty());
    game.advance(0.2f);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_EQ(playing(move), c.wrongHop);
    EXPECT_EQ(playing(goal), 0);
    EXPECT_LT(engine::Vec2::distance(ballAt(), stopped), 0.01f);
    EXPECT_FALSE(interactable(L + "Go"));
    game.advance(3);
    // By now the effect has gone, and ball and button must both be back for another try.
    EXPECT_TRUE(wrong().empty());
    EXPECT_LT(engine::Vec2::distance(ballAt(), start), 0.01f);
    EXPECT_TRUE(interactable(L + "Go"));
    EXPECT_EQ(passes(), 0);
    // The facings stay as they were.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(activeOf(k), facings[k - 1]) << k;
    return;
  }
  EXPECT_EQ(playing(goal), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "Go"));
  tap(L + "Go");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The last row works because four presses are a full round: {6, 7, 3, 5} leaves the same facings
// as {2, 3, 3, 1}.
INSTANTIATE_TEST_SUITE_P(Passes, Level213Passes,
                         ::testing::Values(PassCase{"TheRightRoute", kRight, 0},
                                           PassCase{"AsTheyStand", {0, 0, 0, 0}, 1},
                                           PassCase{"OnlyTheFirstTurned", {2, 0, 0, 0}, 2},
                                           PassCase{"TheThirdWrong", {2, 3, 0, 0}, 3},
                                           PassCase{"TheLastShotWide", {2, 3, 3, 0}, 4},
                                           PassCase{"FourPressesComeBack", {6, 7, 3, 5}, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level213Test, APressTurnsToTheNextFacingAndRoundAgain) {
  open("Fitness313");
  auto turned = sound("turn", 20);
  level().playerTurnSound = {"turn"};
  expectAngle(facing(1), 90);
  // The fifth value repeats the first, which shows that the round has four facings and wraps from
  // 135 to 0.
  const float after[] = {135, 0, 45, 90, 135};
  for (int i = 0; i < 5; ++i) {
    tap(Player(1));
    expectAngle(facing(1), after[i]);
  }
  EXPECT_EQ(playing(turned), 5);
}

TEST_F(Level213Test, AnOddRotationCountsAsTheFirstFacing) {
  open("Fitness313");
  turn({0, 3, 3, 1});
  // Player 1 stands at 20 degrees, none of its facings: the pass takes facing 0.
  object(Player(1)).transform().setRotation(engine::Quat::euler({0, 0, 20}));
  // An angle that matches nothing reads as index 0, which for player 1 is the right facing, so the
  // pass can still win.
  EXPECT_EQ(activeOf(1), 0);
  tap(L + "Go");
  // Its next press turns it to facing 1; the pass under way goes on.
  tap(Player(1));
  expectAngle(facing(1), 45);
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level213Test, TwoEqualFacingsTurnFromTheLastAndPassFromTheFirst) {
  open("Fitness313");
  level().player1zAngles = {90, 45, 90, 0};
  // At 90: the pass reads facing 0 (player 3, a wrong hop); a press goes on from facing 2 to 3.
  EXPECT_EQ(activeOf(1), 0);
  // From facing 2 the press leads to 0 degrees; counting from facing 0 it would have led to 45.
  // The press after it wraps from the last entry to the first.
  tap(Player(1));
  expectAngle(facing(1), 0);
  tap(Player(1));
  expectAngle(facing(1), 90);
}

TEST_F(Level213Test, TurningDuringThePassChangesNothing) {
  open("Fitness313");
  turn(kRight);
  tap(L + "Go");
  // The ball has reached its first target but that hop's check is still due, so the turns would
  // spoil the pass if facings were read again after Go.
  game.advance(0.6f);
  turn({1, 1, 1, 1});
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level213_test
