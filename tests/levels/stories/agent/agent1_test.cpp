// The agent's disguise: the pen blackens the glasses, the dark glasses worn win once; the cupboard only opens and shuts.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace agent1_test {

using level_test::DragTest;

class Agent1Test : public DragTest {
 public:
  Agent1Test() { open("Agent1"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The pen glides back to its place, over the glasses at first.
  void blacken() {
    drag("Canvas/Level/Pen", "Canvas/Level/hairTrig");
    game.advance(1);
  }
  void wear() { drag("Canvas/Level/DarkGlasses", "Canvas/Level/Agent/kafa"); }
};

TEST_F(Agent1Test, DarkGlassesOnTheFaceWinOnce) {
  blacken();
  EXPECT_FALSE(shown("Canvas/Level/Glasses"));
  ASSERT_TRUE(shown("Canvas/Level/DarkGlasses"));
  wear();
  EXPECT_TRUE(shown("Canvas/Level/Agent/Worn"));
  EXPECT_FALSE(shown("Canvas/Level/DarkGlasses"));
  EXPECT_GT(runUntilPassed(), 1.4);
  EXPECT_EQ(passes(), 1);
}

// The worn glasses still overlap the head: the pen must not bring the dark
// glasses back, or they could be worn and the level won a second time.
TEST_F(Agent1Test, ThePenChangesNothingOnceTheGlassesAreWorn) {
  blacken();
  wear();
  blacken();
  EXPECT_FALSE(shown("Canvas/Level/DarkGlasses"));
  EXPECT_TRUE(shown("Canvas/Level/Agent/Worn"));
  game.advance(6);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent1Test, ThePenCapHidesWhileThePenIsOnTheGlassesOnly) {
  press("Canvas/Level/Pen");
  moveTo(at("Canvas/Level/hairTrig"));
  EXPECT_FALSE(shown("Canvas/Level/Pen/Cap"));
  moveTo(at("Canvas/Level/Cupboard"));
  EXPECT_TRUE(shown("Canvas/Level/Pen/Cap"));
  release();
  blacken();
  EXPECT_TRUE(shown("Canvas/Level/DarkGlasses")) << "a second stroke leaves the dark glasses as they are";
  EXPECT_EQ(passes(), 0);
}

TEST_F(Agent1Test, EachTapOpensOrShutsTheCupboardAndWinsNothing) {
  const char* const kAfterTap[] = {"emoji:🗃️", "emoji:🗄️", "emoji:🗃️"};
  for (const char* sprite : kAfterTap) {
    tap("Canvas/Level/Cupboard");
    game.frames(2);
    EXPECT_EQ(component<engine::Image>("Canvas/Level/Cupboard").sprite(), sprite);
  }
  game.advance(5);
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent1_test
