// The balloon that anything pops, once.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace level17_100_test {

using level_test::DragTest;

// Drops each of three pieces on the balloon in turn, one per test case, and checks that the first
// contact pops it and that later ones add no effect or pass.
const std::string L = "Canvas/Level/";

class Level17Piece : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level17Piece, AnythingPopsTheBalloonAndASecondPieceChangesNothing) {
  open("Tom117");
  const std::string piece = L + GetParam();
  drag(piece, L + "Balloon");
  EXPECT_FALSE(object(L + "Balloon/Picture").activeSelf());
  EXPECT_TRUE(correct().empty());
  // The effect comes a little after the picture is hidden, so it is absent before this wait and
  // present after it.
  game.advance(0.45);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (const char* other : {"Feather", "Pin", "Ball"})
    if (piece != L + other) drag(L + other, L + "Balloon");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pieces, Level17Piece, ::testing::Values("Feather", "Pin", "Ball"));

}  // namespace level17_100_test
