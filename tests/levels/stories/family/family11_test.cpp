// Family11 through its scene: the hammer frees the piggy bank's coins at its
// swing's "break", the magnet finds each buried coin once, and the eighth
// coin tapped wins, sooner when it came from the piggy bank.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family11.h"

namespace family11_test {

using level_test::DragTest;

// Plays the level by its two sources of coins, the piggy bank struck with the hammer and the sand
// swept with the magnet, and taps what they yield. Results are read both from the scene's objects
// and from the level script's own fields. Coins have to be freed or found before they are
// collected, so the helpers for hitting and sweeping run before the one that taps.
const std::string Level = "Canvas/Level/";

class Family11Test : public DragTest {
 public:
  void SetUp() override { open("Family11"); }
  Family11& script() { return component<Family11>("Canvas/Level"); }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  void hitPiggy() { drag(Level + "Hammer", Level + "piggy"); }
  // The magnet passes the coins in number order, which is why coin 1 is later expected on P1 and
  // coin 4 on P4.
  void sweepSand() {
    lastPoint_ = at(Level + "Magnet");
    press(Level + "Magnet");
    for (int i = 1; i <= 4; ++i) moveTo(at(Level + "coin" + std::to_string(i)), 0.3f);
    moveTo(at(Level + "MagnetRest"), 0.3f);
    release();
    game.advance(1.5f);
  }
  void collect(const std::string& prefix) {
    for (int i = 1; i <= 4; ++i) {
      tap(Level + prefix + std::to_string(i));
      game.frames(2);
    }
  }
};

TEST_F(Family11Test, TheCoinsOfThePiggyBankComeOnlyWithTheSwingsBreak) {
  hitPiggy();
  EXPECT_TRUE(shown("HammerAnim"));
  EXPECT_FALSE(shown("Hammer"));
  EXPECT_FALSE(shown("PigCoin1")) << "the hammer touched it; the swing has not struck yet";
  EXPECT_TRUE(shown("piggy"));
  ASSERT_TRUE(runUntil([&] { return shown("PigCoin1"); }, 1));
  EXPECT_TRUE(shown("PiggyBroken"));
  ASSERT_TRUE(runUntil([&] { return shown("Hammer"); }, 1));
  EXPECT_FALSE(shown("HammerAnim"));
  EXPECT_EQ(anchored(Level + "Hammer").x, script().hammerPos.x);
  // A second swing would hide the hammer again, so its staying visible shows that none began.
  hitPiggy();  // the hammer hits once
  EXPECT_TRUE(shown("Hammer"));
}

TEST_F(Family11Test, EachBuriedCoinIsFoundOnceAndTakesTheNextFreePoint) {
  EXPECT_FALSE(component<engine::Image>(Level + "coin1").raycastTarget());
  sweepSand();
  game.advance(2.5f);  // each coin eases in on its point
  // Each coin found uses up one free point, so four coins leave the list empty.
  EXPECT_TRUE(script().magnetPoses.empty());
  for (int i = 1; i <= 4; ++i) {
    const std::string coin = Level + "coin" + std::to_string(i);
    EXPECT_FALSE(component<engine::Collider2D>(coin).enabled());
    EXPECT_TRUE(component<engine::Image>(coin).raycastTarget());
    EXPECT_NEAR((world(coin) - world(Level + "Magnet/P" + std::to_string(i))).length(), 0, 3) << coin;
  }
  // They keep up with the magnet when it moves.
  drag(Level + "Magnet", Level + "piggy");
  game.advance(4);
  EXPECT_NEAR((world(Level + "coin2") - world(Level + "Magnet/P2")).length(), 0, 3);
}

TEST_F(Family11Test, TheEighthCoinWinsAfterHalfASecondFromThePiggyBankAndASecondFromTheSand) {
  struct Order {
    const char* first;
    const char* last;
    float delay;
  };
  // In the first row coin1 to coin4 and PigCoin1 to PigCoin3 make seven, and PigCoin4 is the
  // eighth.
  for (const Order& o : {Order{"coin", "PigCoin", 0.5f}, Order{"PigCoin", "coin", 1}}) {
    SCOPED_TRACE(o.last);
    game.loadScene("Family11");
    game.frames(1);
    // The count of passes carries over from the first round, so each round is measured against its
    // own start.
    const int before = passes();
    hitPiggy();
    game.advance(1.5f);
    sweepSand();
    collect(o.first);
    for (int i = 1; i <= 3; ++i) {
      tap(Level + o.last + std::to_string(i));
      game.frames(2);
    }
    EXPECT_TRUE(shown("Sad"));
    tap(Level + o.last + "4");
    game.frames(1);
    EXPECT_EQ(script().count, 8);
    EXPECT_TRUE(shown("Happy"));
    // For a delay of 0.5 s nothing may show after 0.4 s, and the effect must come within the next
    // 0.2 s.
    game.advance(o.delay - 0.1f);
    EXPECT_TRUE(correct().empty());
    ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.2));
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 5));
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
  }
}

}  // namespace family11_test
