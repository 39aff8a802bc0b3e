// The saw smuggled in a loaf: the donuts bring the loaf out of the kitchen, and only with the saw hidden inside
// does the loaf brought to Andy win.
#include <gtest/gtest.h>

#include "levels/stories/prison/prison_fixture.h"

namespace prison5_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison5Test : public PrisonTest {
 public:
  Prison5Test() { open("Prison5"); }
  bool visible(const std::string& path) { return shown(L + path); }
  void put(const std::string& piece, const std::string& place) {
    drag(L + piece, L + place);
    game.advance(0.8);  // pops, slides back or hides
  }
};

TEST_F(Prison5Test, TheLoafWithTheSawInsideBroughtToAndyWinsOnce) {
  EXPECT_FALSE(visible("bread"));
  put("Donuts", "Cook/donutTrig");
  EXPECT_TRUE(visible("CookHappy"));
  EXPECT_TRUE(visible("bread"));
  put("Saw", "bread");
  EXPECT_FALSE(dragEnabled(L + "Saw"));
  EXPECT_NEAR(object(L + "Saw").transform().localScale().x, 0, 1e-3f) << "hidden in the loaf";
  put("bread", "Andy/breadTrig");
  EXPECT_FALSE(visible("bread"));
  EXPECT_TRUE(visible("Andy/Glad"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison5Test, TheLoafWithoutTheSawChangesNothingAndLaterWins) {
  put("Donuts", "Cook/donutTrig");
  put("bread", "Andy/breadTrig");
  EXPECT_TRUE(visible("bread"));
  EXPECT_TRUE(visible("Andy/Worried"));
  EXPECT_GT(anchored(L + "bread").x, 150) << "back at the kitchen";
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty());
  put("Saw", "bread");
  put("bread", "Andy/breadTrig");
  expectPassesOnce();
}

}  // namespace prison5_test
