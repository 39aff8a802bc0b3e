// The spaceship: three pumps blow up the helmet; two blows of the wrench crack
// and break the window and the aliens are sucked out. Without the helmet
// Betty goes too and the level fails once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/image.h"
#include "levels/stories/betty/betty_fixture.h"
#include "levels/stories/betty/betty19.h"

namespace betty19_test {

using betty_test::BettyTest;

// Each helper plays one action and, for the pump and the wrench, lets enough game time pass for
// its effect to be checked at once. The tests combine them in different orders: pumping frees the
// helmet, the helmet decides whether Betty stays, and the second blow settles the level. A blow
// without the helmet on is therefore how a test loses.
class Betty19Test : public BettyTest {
 public:
  Betty19Test() { open("Betty19"); }
  void pump(int times) {
    for (int i = 0; i < times; ++i) {
      tap("Canvas/Level/Pump");
      game.frames(5);
    }
    // Lets the last stroke's swelling finish, so that the helmet's scale can be compared with 1.
    game.advance(0.6);
  }
  void helmetOn() { drag("Canvas/Level/Helmet", "Canvas/Level/Betty/bettySad"); }
  void blow() {
    drag("Canvas/Level/Wrench", "Canvas/Level/wrenchTrig");
    game.advance(0.6);  // the strike
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Betty19Test, HelmetOnThenTwoBlowsSuckOutTheAliensAndPassOnce) {
  pump(3);
  helmetOn();
  EXPECT_TRUE(shown("Canvas/Level/BettyHelmet"));
  // Taken before the first blow, to show that the wrench comes back to this spot.
  const engine::Vec2 start = anchored("Canvas/Level/Wrench");
  blow();
  EXPECT_TRUE(shown("Canvas/Level/Crack"));
  // The second blow drags the wrench again, so the test cannot go on without it.
  ASSERT_TRUE(shown("Canvas/Level/Wrench"));
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Wrench").x, start.x) << "back in its place after the first blow";
  blow();
  EXPECT_FALSE(shown("Canvas/Level/Wrench")) << "gone for good after the second";
  EXPECT_TRUE(component<engine::Image>("Canvas/Level/wrenchTrig").enabled()) << "the hole shows";
  game.advance(1.6);
  EXPECT_NEAR(object("Canvas/Level/Alien1").transform().localScale().x, 0, 0.01);
  // The aliens shrink to nothing while Betty in her helmet keeps her full size.
  EXPECT_FLOAT_EQ(object("Canvas/Level/BettyHelmet").transform().localScale().x, 1);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty19Test, ThePumpStopsAtThreeAndOnlyThenFreesTheHelmet) {
  pump(2);
  EXPECT_FALSE(dragEnabled("Canvas/Level/Helmet"));
  // Tried while dragging is still disabled, so the helmet must not end up on her.
  helmetOn();
  EXPECT_FALSE(shown("Canvas/Level/BettyHelmet"));
  // Two more make four taps in all, yet the count stays at 3: the fourth adds nothing.
  pump(2);
  EXPECT_EQ(component<Betty19>("Canvas/Level").count, 3);
  EXPECT_NEAR(object("Canvas/Level/Helmet").transform().localScale().x, 1, 0.01);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Helmet"));
}

struct LostCase {
  const char* name;
  std::function<void(Betty19Test&)> before;
};

TEST_F(Betty19Test, WithoutTheHelmetBettyIsSuckedOutTooAndTheLevelFailsOnce) {
  const LostCase kCases[] = {
      {"NoHelmet", [](Betty19Test&) {}},
      {"HelmetBlownUpButNotOn", [](Betty19Test& t) { t.pump(3); }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each needs the level loaded anew.
    reopen("Betty19");
    c.before(*this);
    blow();
    blow();
    game.advance(1.6);
    EXPECT_NEAR(object("Canvas/Level/Betty").transform().localScale().x, 0, 0.01) << "she goes out too";
    expectFailsOnce(3);
  }
}

}  // namespace betty19_test
