// Level43_new through its scene: the cat among the dogs.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level43_new_test {

using level_test::DragTest;

// Taps the dogs and the cat in the opened scene and looks at the effect each tap leaves. A dog
// brings a wrong effect at its own place, before the win and after it; the cat brings one correct
// effect, stops taking taps and leads to a single pass.
const std::string L = "Canvas/Level/";

class Level43NewDog : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level43NewDog, EveryTapOnADogShowsAWrongEffectThereAndNothingElse) {
  open("Emily443");
  for (int round = 1; round <= 3; ++round) {
    tap(L + GetParam());
    ASSERT_EQ(wrong().size(), static_cast<std::size_t>(round));
    expectAt(wrong().back()->gameObject(), object(L + GetParam()), object("Canvas/Level"));
  }
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(interactable(L + "Cat"));
  EXPECT_TRUE(interactable(L + GetParam()));
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Dogs, Level43NewDog, ::testing::Values("Dog1", "Dog2", "Dog3", "Dog4", "Dog5"));

TEST_F(DragTest, Level43NewTheCatWinsOnceAndTheDogsStayWrongAfterTheWin) {
  open("Emily443");
  tap(L + "Dog2");
  tap(L + "Cat");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Cat"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "Cat"));
  tap(L + "Cat");
  EXPECT_EQ(correct().size(), 1u);
  tap(L + "Dog4");
  // Only the newest effect is looked at, so the one from Dog2 may still be there or be gone.
  ASSERT_FALSE(wrong().empty());
  expectAt(wrong().back()->gameObject(), object(L + "Dog4"), object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace level43_new_test
