// Level65_Buton through its scene: the smallest button is circled at once
// and wins a second later.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level65_buton_test {

using level_test::DragTest;

// Both tests load scene Joe165, tap through DragTest and step the simulated clock, then read the
// outcome from the scene's objects and the recorded correct and wrong effects.
const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level65TheBigButtonsAreTheScenesAndDoNothing) {
  open("Joe165");
  for (const char* big : {"Button1", "Button2", "Button3", "Button4"}) tap(L + big);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(object(L + "Tiny/Circle").activeSelf());
  EXPECT_TRUE(interactable(L + "Tiny"));
  EXPECT_EQ(passes(), 0);
}

TEST_F(DragTest, Level65TheTinyButtonIsCircledAtOnceAndWinsOnceASecondLater) {
  open("Joe165");
  tap(L + "Tiny");
  EXPECT_TRUE(object(L + "Tiny/Circle").activeSelf());
  EXPECT_FALSE(interactable(L + "Tiny"));
  // This tap lands on a button that is no longer interactable, so the count must still be one
  // after the extra second below.
  tap(L + "Tiny");
  // Six frames of 1/60 s short of the second, that is 0.9 s; the next advance completes it.
  game.advance(1 - 6.0 / 60);
  EXPECT_TRUE(correct().empty());
  game.advance(6.0 / 60);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Tiny"), object("Canvas/Level"));
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level65_buton_test
