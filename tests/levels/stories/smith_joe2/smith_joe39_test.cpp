// Both ropes cut drop the barrel on the troll and the plugged-in socket blows up the tank; the win comes once the later
// of the two has played out, in any order. Nothing loses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe39.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe39Test : public SmithJoe2Test {
 public:
  SmithJoe39Test() { open("SmithJoe219"); }
  SmithJoe39& level() { return component<SmithJoe39>("Canvas/Level"); }
  void cut(const std::string& rope) { drag("Canvas/Level/Cutter", "Canvas/Level/" + rope); }
  void plugIn() { drag("Canvas/Level/Plug", "Canvas/Level/plugTrig"); }
  // Judged by the level's sound rather than the barrel's position: the source plays during the
  // roll and is silent before and after it.
  bool rolling() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
};

TEST_F(SmithJoe39Test, TheLaterOfTheBarrelAndTheTankWinsOnceInAnyOrder) {
  struct Case {
    const char* name;
    std::vector<std::function<void(SmithJoe39Test&)>> steps;
  };
  auto left = [](SmithJoe39Test& t) { t.cut("ropeL1"); };
  auto right = [](SmithJoe39Test& t) { t.cut("ropeR1"); };
  auto plug = [](SmithJoe39Test& t) { t.plugIn(); };
  // Three seconds let the first half play out, so the rows with a wait finish the halves apart,
  // while RopesThenPlug starts the second straight after the first.
  auto wait = [](SmithJoe39Test& t) { t.game.advance(3); };
  const Case kCases[] = {
      {"RopesThenPlug", {left, right, plug}},
      {"RightRopeFirst", {right, left, wait, plug}},
      {"PlugFirst", {plug, wait, left, right}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe219");
    const int before = passes();  // the rows before passed too
    for (const auto& step : c.steps) step(*this);
    // Both halves must be done by the time over is set; the win itself is counted later, hence the
    // second wait below.
    ASSERT_TRUE(runUntil([&] { return level().over; }, 4));
    EXPECT_TRUE(level().leftDone);
    EXPECT_TRUE(level().rightDone);
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 6));
    // A further second gives a repeated win time to show up in the count.
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
    EXPECT_TRUE(wrong().empty());
  }
}

TEST_F(SmithJoe39Test, TheBarrelHangsOnOneRopeAndRollsWhenTheSecondIsCut) {
  cut("ropeR1");
  EXPECT_TRUE(object("Canvas/Level/RopeRightCut").activeSelf());
  // Longer than the 1.6 s the roll gets below, so a barrel let go by a single cut would have left
  // its place by now.
  game.advance(2);
  EXPECT_EQ(anchored("Canvas/Level/Barrel"), (engine::Vec2{-150, 290})) << "still hanging";
  EXPECT_FALSE(rolling());
  cut("ropeL1");
  EXPECT_TRUE(rolling()) << "the second cut starts it rolling";
  game.advance(1.6f);
  EXPECT_TRUE(level().leftDone);
  EXPECT_FALSE(rolling());
  // Only half of the condition is met: over needs rightDone as well, and nothing has been plugged
  // in here.
  EXPECT_FALSE(level().over) << "the tank is still standing";
}

}  // namespace
