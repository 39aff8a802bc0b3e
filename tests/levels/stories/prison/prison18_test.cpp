// The sliding door: open for a moment after the two buttons; the strong man dragged into the open doorway stops it
// closing and the prisoners walk out, else it shuts and the button works again.
#include <gtest/gtest.h>

#include "core/components/button_extended.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison18_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison18Test : public PrisonTest {
 public:
  Prison18Test() {
    open("Prison18");
    tap(L + "Cover");
    game.frames(2);
  }
  void press() {
    tap(L + "Button");
    game.frames(1);
  }
  void strongManIn() { drag(L + "StrongMan", L + "trig"); }
  bool buttonOn() { return component<ButtonExtended>(L + "Button").interactable; }
  float doorX() { return anchored(L + "Door").x; }
};

TEST_F(Prison18Test, TheStrongManInTheOpenDoorwayKeepsItOpenForTheWayOut) {
  EXPECT_TRUE(shown(L + "Button")) << "the red button gives way to the green";
  press();
  EXPECT_FALSE(buttonOn());
  game.advance(0.9);
  EXPECT_NEAR(doorX(), 260, 0.5f);
  strongManIn();
  EXPECT_TRUE(shown(L + "StrongManInDoor"));
  game.advance(1.6);
  EXPECT_NEAR(doorX(), 140, 0.5f) << "stuck on him";
  EXPECT_TRUE(shown(L + "Andy/Glad"));
  expectPassesOnce();
}

struct Late {
  const char* name;
  float after;  // seconds from the press
};

TEST_F(Prison18Test, OutsideTheOpenSpellTheStrongManDoesNothingAndTheDoorReopens) {
  const Late kCases[] = {{"WhileItOpens", 0.4f}, {"WhileItCloses", 2.5f}};
  for (const Late& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    tap(L + "Cover");
    game.frames(2);
    press();
    game.advance(c.after);
    strongManIn();
    EXPECT_FALSE(shown(L + "StrongManInDoor"));
    ASSERT_TRUE(runUntil([&] { return buttonOn(); }, 4)) << "the door shuts and the button works again";
    EXPECT_NEAR(doorX(), 0, 0.5f);
    press();  // any number of times
    game.advance(0.9);
    EXPECT_NEAR(doorX(), 260, 0.5f);
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace prison18_test
