// Level118 through its scene: the button rolls the shutter up with its
// sounds, and only then does the soup carried to the hatch win.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "levels/main/1xx/level118.h"
#include "levels/drag_fixture.h"

namespace level118_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Soup = L + "Soup", Button = L + "Wall/Button", Hatch = L + "Wall/Window/Target",
                  Window = L + "Wall/Window";

class Level118Test : public DragTest {
 protected:
  void SetUp() override { open("Agent218"); }
  Level118& level() { return component<Level118>("Canvas/Level"); }
  // Waits for nothing itself, so each test advances the clock as far into the roll-up as it needs.
  void pressButton() {
    fingerDown(0, Button);
    fingerUp(0);
  }
};

TEST_F(Level118Test, TheSoupAtTheClosedHatchDoesNothing) {
  // Aims at the window because the hatch target inside it stays inactive until the shutter is up.
  drag(Soup, Window);
  // Three times the half second a win takes, so a late one would show too.
  game.advance(1.5f);
  EXPECT_TRUE(dragEnabled(Soup));
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level118Test, TheButtonRollsTheShutterUpWithItsSoundsOnce) {
  auto creak = sound("creak", 2), clink = sound("clink", 1);
  // Both clips must be named before the press, or the counts below would not see them.
  level().civiSokmeSound.name = "creak";
  level().bardakAudio.name = "clink";
  pressButton();
  EXPECT_EQ(playing(creak), 1);
  EXPECT_FALSE(component<ButtonExtended>(Button).enabled());
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").isInState("anim"));
  EXPECT_FALSE(object(Hatch).activeSelf());
  EXPECT_EQ(playing(clink), 0);
  game.advance(0.85f);
  EXPECT_TRUE(object(Hatch).activeSelf());
  EXPECT_EQ(playing(clink), 1);
  // A second press finds the button off.
  pressButton();
  // The creak lasts 2 s and is still playing at 0.85 s, so a second one would make the count 2.
  EXPECT_EQ(playing(creak), 1);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level118Test, TheSoupAtTheOpenHatchWinsHalfASecondLaterOnce) {
  pressButton();
  // Past the 0.85 s by which the hatch is active.
  game.advance(1);
  lastPoint_ = at(Soup);
  press(Soup);
  EXPECT_FALSE(object(Soup + "/Shadow").activeSelf());
  moveTo(at(Window));
  // Contact alone settles it: dragging is off and the shadow back while the finger is still down.
  EXPECT_FALSE(dragEnabled(Soup));
  EXPECT_TRUE(object(Soup + "/Shadow").activeSelf());
  release();
  EXPECT_TRUE(correct().empty());
  game.advance(0.55f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  drag(Soup, at(Soup) + engine::Vec2{0, -300});
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level118_test
