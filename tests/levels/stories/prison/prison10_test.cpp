// Out with the laundry: the lid swiped open, the four towels swiped out, Andy dragged into the empty cart; the cart
// is pushed out and the truck leaves.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/prison/prison_fixture.h"

namespace prison10_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/", Cart = L + "Guy/Cart/";

class Prison10Test : public PrisonTest {
 public:
  Prison10Test() { open("Prison10"); }
  void swipe(const std::string& path) { drag(path, L + "Up"); }
  void openLid() {
    swipe(Cart + "Lid");
    game.advance(1.1);
  }
  // Towels 1 to n swiped out.
  bool thrownOut(int n) { return object("Canvas/Level").find("Towel" + std::to_string(n)) != nullptr; }
  void towelsOut(int n) {
    for (int k = 1; k <= n; ++k) swipe(Cart + "Towel" + std::to_string(k));
  }
};

TEST_F(Prison10Test, TheEmptiedCartTakesAndyOutAndTheTruckLeaves) {
  openLid();
  towelsOut(4);
  EXPECT_TRUE(thrownOut(1)) << "out of the cart";
  drag(L + "Andy", Cart + "andyTrig");
  game.advance(2.2);
  EXPECT_LT(anchored(L + "Guy").x, -900) << "the cart is pushed out";
  game.advance(2.5);
  EXPECT_LT(world(L + "Truck").x, world(L + "TruckAway").x + 1);
  expectPassesOnce();
}

struct Early {
  const char* name;
  bool lidOpen;
  int towels;
};

TEST_F(Prison10Test, AndyFitsOnlyOnceTheCartIsEmpty) {
  const Early kCases[] = {{"LidShut", false, 4}, {"ThreeTowelsOut", true, 3}};
  for (const Early& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    if (c.lidOpen) openLid();
    towelsOut(c.towels);
    EXPECT_EQ(thrownOut(4), c.lidOpen && c.towels == 4);
    drag(L + "Andy", Cart + "andyTrig");
    game.advance(2);
    EXPECT_TRUE(shown(L + "Andy"));
    EXPECT_NEAR(object(L + "Andy").transform().localScale().x, 1, 1e-4f) << "still outside";
    EXPECT_EQ(passes(), 0);
  }
}

// With the fourth towel out, Andy held over the cart's opening goes in at once.
TEST_F(Prison10Test, AndyWaitingOverTheCartGoesInWithTheLastTowel) {
  openLid();
  towelsOut(3);
  drag(L + "Andy", Cart + "andyTrig");  // he stays where he is let go
  game.frames(5);
  EXPECT_NEAR(object(L + "Andy").transform().localScale().x, 1, 1e-4f);
  swipe(Cart + "Towel4");
  game.frames(5);
  EXPECT_EQ(object(L + "Guy/Cart/Andy").parent(), &object(L + "Guy/Cart"));
  expectPassesOnce();
}

}  // namespace prison10_test
