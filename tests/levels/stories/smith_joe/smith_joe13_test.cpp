// The fish passed five times between the heroes, Joe first, wears the shark
// out and wins once; the shark goes for whoever had it last and, closer than
// its reach, fails the attempt once and reloads it. Eddie's laugh comes at the
// level's first start in the run only.
#include "levels/stories/smith_joe/smith_joe13.h"

#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/smith_joe/smith_joe_fixture.h"

namespace {

using smith_joe_test::SmithJoeTest;

// Passes the fish by dragging it onto a hero's trigger and checks the level's count and state
// against the shark's place and facing. Only a pass to the other hero raises the count; it also
// turns the shark about and gives it a new target, until the fifth ends the chase. A shark that
// gets too close ends it as well, but with a reload. SetUp creates the sounds before opening the
// scene because the laugh starts with the level.
class SmithJoe13Test : public SmithJoeTest {
 protected:
  void SetUp() override {
    laugh = sound("smith_joe13_laugh", 20);
    numb = sound("smith_joe13_numb", 1);
    open("SmithJoe13");
  }
  SmithJoe13& level() { return component<SmithJoe13>("Canvas/Level"); }
  void pass(const char* to) { drag("Fish", to); }
  void passes5() {
    for (const char* to : {"joeTrig", "smithTrig", "joeTrig", "smithTrig", "joeTrig"}) pass(to);
  }
  engine::Transform& shark() { return object("Canvas/Level/Shark").transform(); }
  // Compares anchored positions, in the same units as the shark's speed and reach.
  float sharkTo(const char* hero) {
    return (object(std::string("Canvas/Level/") + hero).transform().anchoredPosition() - shark().anchoredPosition())
        .length();
  }
  std::shared_ptr<engine::AudioClip> laugh, numb;
};

TEST_F(SmithJoe13Test, FivePassesWearTheSharkOut) {
  float facing = shark().right().x;
  int n = 0;
  for (const char* to : {"joeTrig", "smithTrig", "joeTrig", "smithTrig", "joeTrig"}) {
    SCOPED_TRACE(to);
    pass(to);
    EXPECT_EQ(level().count, ++n);
    EXPECT_EQ(object("Fish").parent(), &object(to));
    // The sign of the shark's right axis is its facing, so it must flip at each counted pass; the
    // value is then stored for the next one.
    EXPECT_NEAR(shark().right().x, -facing, 1e-4) << "it turns about at each pass";
    facing = shark().right().x;
  }
  EXPECT_TRUE(level().over);
  EXPECT_EQ(playing(numb), 1);
  EXPECT_FALSE(component<engine::Image>("Canvas/Level/Shark").enabled());
  EXPECT_TRUE(shown("Canvas/Level/Shark/Tired"));
  for (const char* hero : {"Smith", "Joe"}) {
    EXPECT_FALSE(shown(std::string("Canvas/Level/") + hero + "/Scared"));
    EXPECT_TRUE(shown(std::string("Canvas/Level/") + hero + "/Glad"));
  }
  engine::Vec2 resting = shark().anchoredPosition();
  game.advance(1);
  EXPECT_NEAR((shark().anchoredPosition() - resting).length(), 0, 1e-3) << "the chase is over";
  // The fish passed on after the win changes nothing.
  EXPECT_FALSE(dragEnabled("Fish"));
  // Tried although dragging is off, to show that the count stays at 5 and the win is not given
  // again.
  pass("smithTrig");
  EXPECT_EQ(level().count, 5);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe13Test, OnlyAPassToTheOtherHeroCounts) {
  struct Case {
    const char* name;
    std::vector<const char*> to;
    int count, state;
  };
  // State is -1 before anyone has the fish, 0 for Joe and 1 for Smith. Joe, Smith, Smith gives a
  // count of 2 and state 1, since the last pass finds the fish already his.
  const Case kCases[] = {
      {"SmithRefusesItFirst", {"smithTrig"}, 0, -1},
      {"JoeTakesItFirst", {"joeTrig"}, 1, 0},
      {"BackToJoeIsNothing", {"joeTrig", "joeTrig"}, 1, 0},
      {"ThenSmith", {"joeTrig", "smithTrig"}, 2, 1},
      {"BackToSmithIsNothing", {"joeTrig", "smithTrig", "smithTrig"}, 2, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe13");
    for (const char* to : c.to) {
      drag("Fish", "Canvas/Level/Eddie");  // out of the hero's hands first
      pass(to);
    }
    EXPECT_EQ(level().count, c.count);
    EXPECT_EQ(level().state, c.state);
  }
}

TEST_F(SmithJoe13Test, TheSharkGoesForWhoeverHadTheFishLast) {
  float smith0 = sharkTo("Smith");
  game.advance(0.5f);
  // Half a second at 150 a second closes 75. Before the first pass the shark is already after
  // Smith.
  EXPECT_NEAR(smith0 - sharkTo("Smith"), 75, 1) << "at 150 a second";
  pass("joeTrig");
  // Measured after the pass, because the shark keeps moving while the fish is dragged.
  float joe0 = sharkTo("Joe");
  game.advance(0.5f);
  EXPECT_NEAR(joe0 - sharkTo("Joe"), 75, 1);
  pass("smithTrig");
  smith0 = sharkTo("Smith");
  game.advance(0.5f);
  EXPECT_NEAR(smith0 - sharkTo("Smith"), 75, 1);
}

TEST_F(SmithJoe13Test, TheSharkCatchesOnlyWithinItsReach) {
  struct Case {
    float gap;
    bool catches;
  };
  // The reach is 100 and does not include its own edge: a gap of exactly 100 is still no catch,
  // 99.5 is.
  for (Case c : {Case{100, false}, Case{100.5f, false}, Case{99.5f, true}}) {
    SCOPED_TRACE(c.gap);
    reopen("SmithJoe13");
    // The shark must stand still for the gap to hold: at 150 a second it would cover half a unit,
    // the whole margin of these rows, in 1/300 s.
    level().sharkSpeed = 0;
    shark().setAnchoredPosition(object("Canvas/Level/Smith").transform().anchoredPosition() + engine::Vec2{c.gap, 0});
    game.frames(2);
    EXPECT_EQ(level().over, c.catches);
    EXPECT_EQ(level().resetted, c.catches);
  }
}

TEST_F(SmithJoe13Test, CaughtItReloadsOnceAndEddieLaughsNoMore) {
  // The clip lasts 20 s, long enough to be heard still after the reload, so a count of 1 there
  // means the level did not start another.
  EXPECT_EQ(playing(laugh), 1);
  engine::Vec2 eddie0 = object("Canvas/Level/Eddie").transform().anchoredPosition();
  engine::Vec2 shark0 = shark().anchoredPosition();
  pass("joeTrig");
  expectFailsOnce(8, [&] {
    engine::Vec2 caught = shark().anchoredPosition();
    // A pass that would count in play is tried after the catch, and must not set the shark moving
    // again.
    pass("smithTrig");
    game.frames(5);
    EXPECT_NEAR((shark().anchoredPosition() - caught).length(), 0, 1e-3) << "play stops while the effect shows";
  });
  EXPECT_EQ(playing(laugh), 1) << "the first laugh plays on and no second one starts";
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(level().over);
  // The margin of 5 allows for the little way the new chase has gone since the reload: at 150 a
  // second that is 1/30 s.
  EXPECT_NEAR((shark().anchoredPosition() - shark0).length(), 0, 5) << "the chase starts afresh";
  EXPECT_NEAR((object("Canvas/Level/Eddie").transform().anchoredPosition() - eddie0).length(), 0, 1e-3);
  game.advance(1.5f);
  EXPECT_GT(object("Canvas/Level/Eddie").transform().anchoredPosition().x, eddie0.x + 10) << "and Eddie's run";
}

}  // namespace
