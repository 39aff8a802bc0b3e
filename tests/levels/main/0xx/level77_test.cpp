// Level77 through its scene: a memory game of four pairs and card 4 without
// a partner; once the pairs are found, a swipe from one mark to the other
// with one finger splits the odd card in two.
#include <gtest/gtest.h>

#include "levels/main/0xx/level77.h"
#include "levels/drag_fixture.h"

namespace level77_test {

using level_test::DragTest;

// The tests run scene Joe177 in its two phases. Cards are picked two at a time, with a wait for
// each comparison, and pairsLeft falls from 4 to 0. Only then do the marks appear, so the swipe
// tests call findPairs() before touching them. Results are read from the level's public fields,
// the card sprites and the recorded effects.
const std::string Level = "Canvas/Level";
const std::string Start = "Canvas/Level/SplitStart";
const std::string End = "Canvas/Level/SplitEnd";

std::string card(int i) { return "Canvas/Level/Items/Card" + std::to_string(i); }

class Level77Test : public DragTest {
 protected:
  Level77& level() { return component<Level77>(Level); }
  // Waits 0.1 s past the comparison, because the cards are locked until it ends and an earlier
  // pick would be lost.
  void pick(int a, int b) {
    tap(card(a));
    tap(card(b));
    game.advance(Level77::kCompareSeconds + 0.1);
  }
  void findPairs() {
    // These pairs use up every index from 0 to 8 except 4, the odd card.
    for (auto [a, b] : {std::pair{0, 7}, {1, 5}, {2, 6}, {3, 8}}) pick(a, b);
  }
};

TEST_F(Level77Test, AMismatchTurnsBackAndNoThirdCardTurnsMeanwhile) {
  open("Joe177");
  auto off = sound("flip_off", 0.3);
  level().flipOff = {"flip_off"};
  tap(card(0));
  EXPECT_EQ(sprite(card(0)), level().sprites[0].name);
  EXPECT_FALSE(interactable(card(0)));
  tap(card(1));
  EXPECT_EQ(sprite(card(1)), level().sprites[1].name);
  // Comparing: every card is locked, a third one stays face down.
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(interactable(card(i))) << i;
  // Card 7 is the partner of card 0, so if this tap counted, it could turn a mismatch into a
  // match.
  tap(card(7));
  EXPECT_EQ(sprite(card(7)), level().itemBack.name);
  game.advance(Level77::kCompareSeconds + 0.1);
  EXPECT_EQ(sprite(card(0)), level().itemBack.name);
  EXPECT_EQ(sprite(card(1)), level().itemBack.name);
  // One sound for the two cards together, not one each.
  EXPECT_EQ(playing(off), 1);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(interactable(card(i))) << i;
  // With -1 no card is selected, so the next tap starts a new pair.
  EXPECT_EQ(level().firstSelection, -1);
  EXPECT_EQ(level().pairsLeft, 4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level77Test, MatchedCardsVanishAndTheOddCardTurnsBackLikeAnyOther) {
  open("Joe177");
  pick(0, 7);
  EXPECT_FALSE(object(card(0)).activeSelf());
  EXPECT_FALSE(object(card(7)).activeSelf());
  EXPECT_EQ(level().pairsLeft, 3);
  // The odd card can be picked while pairs are left; it matches nothing, so it turns back and the
  // marks stay hidden.
  pick(4, 1);
  EXPECT_EQ(sprite(card(4)), level().itemBack.name);
  EXPECT_TRUE(object(card(4)).activeSelf());
  EXPECT_TRUE(interactable(card(4)));
  EXPECT_FALSE(object(Start).activeSelf());
}

TEST_F(Level77Test, TheLastPairShowsTheOddCardAndTheMarks) {
  open("Joe177");
  findPairs();
  EXPECT_EQ(level().pairsLeft, 0);
  EXPECT_EQ(sprite(card(4)), level().sprites[Level77::kOddCard].name);
  EXPECT_TRUE(object(Start).activeSelf());
  EXPECT_TRUE(object(End).activeSelf());
  EXPECT_FALSE(interactable(card(4)));  // the cards stay locked
  tap(card(4));
  EXPECT_EQ(sprite(card(4)), level().sprites[Level77::kOddCard].name);
  EXPECT_TRUE(correct().empty());
}

// A finger sequence and whether it should split the card. The steps stay empty for Slide, which
// the test recognises by its name and performs as a continuous move.
struct SwipeCase {
  const char* name;
  std::vector<DragTest::FingerStep> steps;
  bool splits;
};

class Level77Swipe : public Level77Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level77Swipe, OnlyTheFingerFromTheStartMarkSplits) {
  const SwipeCase& c = GetParam();
  open("Joe177");
  findPairs();
  if (std::string(c.name) == "Slide") {
    lastPoint_ = at(Start);
    press(Start);
    moveTo(at(End));
  } else {
    playSteps(c.steps, 0.1f);
  }
  // In the Slide case the finger is still down here, so the split has to happen on reaching the
  // end mark, not on lifting.
  EXPECT_EQ(level().over, c.splits);
  EXPECT_EQ(object("Canvas/Level/Splitted").activeSelf(), c.splits);
  EXPECT_EQ(object("Canvas/Level/Items").activeSelf(), !c.splits);
  // Every case waits the same 1.6 s, long enough for the win to show after a split; the others get
  // 4 s more to prove that no pass comes late.
  game.advance(1.6);
  if (!c.splits) {
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  release();
  // A second swipe after the split does nothing.
  lastPoint_ = at(Start);
  press(Start);
  moveTo(at(End));
  release();
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

using S = DragTest;
// The three failing cases each touch the end mark, but never with a finger that went down on the
// start mark and stayed down: one skips the start, one lifts in between, and one uses finger 1
// while finger 0 holds.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Level77Swipe,
    ::testing::Values(SwipeCase{"Slide", {}, true},
                      SwipeCase{"TapOnTheEndMark", {S::down(0, End), S::up(0)}, false},
                      SwipeCase{"LiftedBeforeTheEnd", {S::down(0, Start), S::up(0), S::down(0, End), S::up(0)}, false},
                      // Another finger put on the end mark while the first holds the start.
                      SwipeCase{"SecondFingerOnTheEnd", {S::down(0, Start), S::down(1, End), S::up(1), S::up(0)}, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace level77_test
