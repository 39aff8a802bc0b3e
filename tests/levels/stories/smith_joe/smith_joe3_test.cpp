// The enemy tied with the rope and the snake out from under the stone, in either order, win once; the snake hisses
// at its first way out and then every ten seconds while it is out.
#include <gtest/gtest.h>

#include <functional>

#include "levels/drag_fixture.h"

namespace smith_joe3_test {

using level_test::DragTest;

// Ties the enemy with the rope and drags the snake out from the stone or back under it, then
// checks which figures are shown, how many passes came and how many hisses are sounding. The win
// needs both conditions to hold at once, in whichever order they came. The hiss clip is kept in
// the fixture so that playing can count its sources.
class SmithJoe3Test : public DragTest {
 protected:
  void SetUp() override {
    hiss = sound("smith_joe3_hiss", 1);
    open("SmithJoe3");
  }

 public:
  void tie() { drag("Canvas/Level/sarm1", "Canvas/Level/Enemy"); }
  void snakeOut() { drag("Canvas/Level/snake", "Canvas/Level/HeroWorried"); }
  void snakeBack() { drag("Canvas/Level/snake", "Canvas/Level/Stone"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::shared_ptr<engine::AudioClip> hiss;
};

struct OrderCase {
  const char* name;
  std::function<void(SmithJoe3Test&)> play;
  bool wins;
};

TEST_F(SmithJoe3Test, TheTiedEnemyAndTheSnakeOutWinInEitherOrder) {
  const OrderCase kCases[] = {
      {"TieThenSnake",
       [](SmithJoe3Test& t) {
         t.tie();
         t.snakeOut();
       },
       true},
      {"SnakeThenTie",
       [](SmithJoe3Test& t) {
         t.snakeOut();
         t.tie();
       },
       true},
      {"TiedWithTheSnakeUnder", [](SmithJoe3Test& t) { t.tie(); }, false},
      {"SnakeOutAndBackBeforeTying",
       [](SmithJoe3Test& t) {
         t.snakeOut();
         // What counts is where the snake is when the enemy is tied, not that it was out before.
         t.snakeBack();
         t.tie();
       },
       false},
      {"SnakeOutAgainAfterTying",
       [](SmithJoe3Test& t) {
         t.snakeOut();
         t.snakeBack();
         t.tie();
         // The enemy stays tied, so the snake's next way out completes the win.
         t.snakeOut();
       },
       true},
  };
  for (const OrderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe3");
    game.frames(1);
    int before = passes();
    c.play(*this);
    game.frames(2);
    // Every case ties the enemy, so these three hold whether it wins or not; the hero's face shows
    // the difference.
    EXPECT_TRUE(shown("Canvas/Level/Tied"));
    EXPECT_FALSE(shown("Canvas/Level/Enemy"));
    EXPECT_FALSE(shown("Canvas/Level/sarm1"));
    EXPECT_EQ(shown("Canvas/Level/HeroHappy"), c.wins);
    EXPECT_EQ(shown("Canvas/Level/HeroWorried"), !c.wins);
    if (c.wins) {
      EXPECT_TRUE(runUntil([&] { return passes() > before; }, 10));
      game.advance(1);  // let the next scene come before the next case loads its own
    } else {
      game.advance(4);
    }
    EXPECT_EQ(passes() - before, c.wins ? 1 : 0);
    EXPECT_TRUE(wrong().empty()) << "the level has no fail";
  }
}

TEST_F(SmithJoe3Test, AfterTheWinTheSnakeAndTheStoneChangeNothing) {
  tie();
  snakeOut();
  // Putting the snake back after the win must not undo it, and bringing it out again must not win
  // a second time.
  snakeBack();
  snakeOut();
  expectPassesOnce();
}

TEST_F(SmithJoe3Test, TheSnakeHissesAtOnceThenEveryTenSecondsOnlyWhileOut) {
  EXPECT_EQ(playing(hiss), 0);
  snakeOut();
  EXPECT_EQ(playing(hiss), 1) << "at its first way out";
  game.advance(2);
  EXPECT_EQ(playing(hiss), 0);
  // 2 and 8.2 make 10.2 s since the first hiss, just past the ten-second mark while the second
  // hiss still sounds.
  game.advance(8.2f);
  EXPECT_EQ(playing(hiss), 1) << "ten seconds on, still out";
  // Lets the second hiss end before the snake goes back, so it cannot be mistaken for a later one.
  game.advance(1.5f);
  snakeBack();
  game.advance(9.5f);
  EXPECT_EQ(playing(hiss), 0) << "under the stone it is quiet";
  snakeOut();
  EXPECT_EQ(playing(hiss), 0) << "a later way out waits for the next ten seconds";
}

}  // namespace smith_joe3_test
