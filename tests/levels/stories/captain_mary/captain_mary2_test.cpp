// CaptainMary2 through its scene: five winch swipes wind the chain up, a rope
// swipe hoists the new sail; the second task finished wins, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary2.h"

namespace captain_mary2_test {

using level_test::DragTest;

// Short downward flicks work the winch and the rope, and the tests follow the level's count, the
// chain's height, the new sail and the passes. One test looks at the winch alone, turn by turn,
// and the other plays both tasks in either order. The level is over when both are done, whichever
// comes last.
const std::string Level = "Canvas/Level";
const std::string Winch = Level + "/Winch", Rope = Level + "/Rope", Chain = Level + "/Chain";

class CaptainMary2Test : public DragTest {
 public:
  CaptainMary2Test() { open("CaptainMary2"); }
  CaptainMary2& level() { return component<CaptainMary2>(Level); }
  // lastPoint_ is set by hand before the press so that the move starts from the object and not
  // from where an earlier gesture ended.
  void flick(const std::string& from, engine::Vec2 by) {
    lastPoint_ = at(from);
    press(from);
    moveTo(at(from) + by, 0.1f);
    release();
    game.frames(2);
  }
  void turn() { flick(Winch, {0, -200}); }
  void hoist() { flick(Rope, {0, -200}); }  // down the rope
  float chainHeight() { return object(Chain).transform().sizeDelta().y; }
  bool newSail() { return object(Level + "/NewSail").activeSelf(); }
};

TEST_F(CaptainMary2Test, EachTurnWindsTheChainToItsHeightAndASixthDoesNothing) {
  // Chain height after each turn, by index: the first turn leaves 370 and the fifth leaves 0,
  // wound up fully.
  const float heights[] = {370, 289, 188, 122, 0};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    turn();
    game.advance(1);
    EXPECT_EQ(level().count, i + 1);
    EXPECT_NEAR(chainHeight(), heights[i], 0.5f);
  }
  // The count must stay at 5 and the height at 0, so a turn too many cannot run past the last
  // step.
  turn();
  game.advance(1);
  EXPECT_EQ(level().count, 5);
  EXPECT_NEAR(chainHeight(), 0, 0.5f);
  EXPECT_FALSE(level().over) << "the sail is still the old one";
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

struct Order {
  const char* name;
  std::function<void(CaptainMary2Test&)> play;
};

TEST_F(CaptainMary2Test, WhicheverTaskEndsSecondWinsOnce) {
  const Order kOrders[] = {
      {"AnchorThenSail", [](CaptainMary2Test& t) {
         for (int i = 0; i < 5; ++i) t.turn();
         t.hoist();
       }},
      {"SailThenAnchor", [](CaptainMary2Test& t) {
         t.hoist();
         // Four turns with the sail up must not end the level; the fifth, after the check, does.
         for (int i = 0; i < 4; ++i) t.turn();
         EXPECT_FALSE(t.level().over);
         t.turn();
       }},
  };
  for (const Order& o : kOrders) {
    SCOPED_TRACE(o.name);
    game.loadScene("CaptainMary2");
    game.frames(1);
    // Passes are counted from here, so a win from the case before does not matter.
    const int before = passes();
    o.play(*this);
    EXPECT_TRUE(level().over);
    EXPECT_TRUE(newSail());
    hoist();  // after the win: the sound only
    turn();
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 5));
    // A second pass set off by the extra hoist and turn would show up in this second.
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
  }
}

}  // namespace captain_mary2_test
