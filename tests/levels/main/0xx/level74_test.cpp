// Level74 through its scene: its only button is all of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "levels/drag_fixture.h"

namespace level74_test {

using level_test::DragTest;

// The tests tap the one button of scene Joe174 and read the explanation label, first in the
// fixture's default language and then in Turkish. The first test also follows the win from the
// effect to the single pass.
const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level74TheButtonShowsTheExplanationAndWinsOnceAtTheLevel) {
  open("Joe174");
  EXPECT_FALSE(object(L + "Explainer").activeSelf());
  tap(L + "Btn");
  EXPECT_TRUE(object(L + "Explainer").activeSelf());
  EXPECT_EQ(component<engine::Label>(L + "Explainer").text(), "Just one button: you have pressed them all!");
  // No time is advanced after the tap, so the effect has to come with the tap itself.
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "Btn"));
  tap(L + "Btn");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

class Level74Turkish : public DragTest {
 protected:
  // The language goes in through the fixture's constructor, so it is chosen before open() loads
  // the scene.
  Level74Turkish() : DragTest(engine::SystemLanguage::Turkish) {}
};

TEST_F(Level74Turkish, Level74TheExplanationIsInThePlayersLanguage) {
  open("Joe174");
  tap(L + "Btn");
  EXPECT_EQ(component<engine::Label>(L + "Explainer").text(), "Tek bir düğme vardı: hepsine bastın!");
}

}  // namespace level74_test
