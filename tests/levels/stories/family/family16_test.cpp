// Family16 through its scene: socks dropped onto socks roll into one ball,
// which the boy takes and wins with once his animation ends; two balls never
// roll together, so the level is then stuck.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family16.h"

namespace family16_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family16Test : public DragTest {
 protected:
  void SetUp() override { open("Family16"); }
  Family16& script() { return component<Family16>("Canvas/Level"); }
  bool shown(const std::string& sock) { return object(Level + sock).activeSelf(); }
  // The shown socks rolled into balls, as "sock2 sock3".
  std::string balls() {
    std::string out;
    for (int i = 1; i <= 4; ++i) {
      const std::string s = "sock" + std::to_string(i);
      if (shown(s) && sprite(Level + s) == "emoji:🧶") out += (out.empty() ? "" : " ") + s;
    }
    return out;
  }
  // Drops what is shown of a onto what is shown of b.
  void roll(const std::string& a, const std::string& b) {
    drag(Level + a, Level + b);
    game.advance(0.3f);
  }
};

TEST_F(Family16Test, AllFourSocksInOneBallGivenToTheBoyWinOnce) {
  roll("sock1", "sock2");
  ASSERT_EQ(balls().size(), 5u) << balls();
  std::string ball = balls();
  EXPECT_EQ(script().count, 1);
  roll(ball, "sock3");
  roll(ball, "sock4");
  EXPECT_EQ(script().count, 3);
  EXPECT_EQ(balls(), ball);
  EXPECT_NEAR(object(Level + ball).transform().localScale().x, 1.3f, 0.01f);
  drag(Level + ball, Level + "Kid/kidTrig");
  EXPECT_FALSE(shown(ball));
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").enabled());
  game.advance(1.1f);
  EXPECT_TRUE(correct().empty()) << "the boy's animation is still running";
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.3));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Family16Test, TwoBallsNeverRollTogetherAndTheBoyTakesNeither) {
  roll("sock1", "sock2");
  const std::string first = balls();
  roll("sock3", "sock4");
  const std::string second = balls().substr(balls().find(' ') + 1);
  ASSERT_EQ(script().count, 2);
  roll(first, second);
  EXPECT_EQ(script().count, 2);
  EXPECT_TRUE(shown(first));
  EXPECT_TRUE(shown(second));
  drag(Level + first, Level + "Kid/kidTrig");
  EXPECT_TRUE(shown(first)) << "the boy takes only the ball of all four";
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace family16_test
