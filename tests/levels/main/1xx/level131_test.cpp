// Level131 through its scene: the matchstick sum 9 + 3 = 5. The upright of
// the plus (the first special match) solves it at "trigger1" or
// "trigger2", the upper left match of the 9 (the second) at "trigger3";
// anything else springs back over half a second with its sound, and the
// first right move freezes every match.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/1xx/level131.h"
#include "levels/drag_fixture.h"

namespace level131_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Special1 = L + "SpecialMatch", Special2 = L + "SpecialMatch2";

class Level131Test : public DragTest {
 protected:
  // The level's spring back sound is replaced by a clip the tests hold, so playing(back_) tells a
  // refused move (1) from an accepted one (0).
  void SetUp() override {
    open("Agent231");
    back_ = sound("match_back", 0.3);
    level().ses = {"match_back"};
  }
  Level131& level() { return component<Level131>(Level); }
  // Dragged onto a place and held there a moment, so its contact is in.
  void dropOn(const std::string& match, const std::string& place) {
    // The drag is measured from the match's present position, so this must be set before the
    // press. The three frames with the finger still down let the trigger contact register; the
    // release then judges the move by it.
    lastPoint_ = at(match);
    press(match);
    moveTo(at(place));
    game.frames(3);
    release();
  }
  std::shared_ptr<engine::AudioClip> back_;
};

struct Solve {
  const char* name;
  const char* match;
  const char* place;
  const char* shown;  // the placed match that appears
  // Still visible after the win, unlike the match that was used, so it can show that the rest are
  // frozen too.
  const char* frozen;  // the other special match
};

class Level131Solve : public Level131Test, public ::testing::WithParamInterface<Solve> {};

TEST_P(Level131Solve, TheRightMoveShowsItsPlaceFreezesAllAndWinsOnce) {
  const Solve& c = GetParam();
  dropOn(L + c.match, L + c.place);
  // The dragged match is not moved into place: it is hidden, and a match already lying at the
  // place is shown instead.
  EXPECT_FALSE(object(L + c.match).activeSelf());
  EXPECT_TRUE(object(L + c.shown).activeSelf());
  for (const char* p : {"Placed1", "Placed2", "Placed3"})
    if (std::string(p) != c.shown) {
      EXPECT_FALSE(object(L + p).activeSelf()) << p;
    }
  EXPECT_FALSE(dragEnabled(L + c.frozen));
  // Goes through the level's own list, so ordinary matches are covered as well as the special
  // ones. An empty entry is reported as a failure and skipped, because reading it would crash the
  // test.
  for (const auto& m : level().matches) {
    DraggableItem* d = m.get();
    if (!d) {
      ADD_FAILURE() << "a match is missing";
      continue;
    }
    EXPECT_FALSE(d->enabled()) << d->name();
  }
  EXPECT_EQ(playing(back_), 0);
  // The frozen matches answer no more drags, and a second right move adds nothing.
  engine::Vec2 before = at(L + c.frozen), nineA = at(L + "NineA");
  // Each special match is sent to a place that would normally solve the sum: SpecialMatch to
  // trigger1, SpecialMatch2 to trigger3. Making one side a std::string compares the names by
  // content, not by pointer.
  dropOn(L + c.frozen, L + (c.frozen == std::string("SpecialMatch") ? "trigger1" : "trigger3"));
  // An ordinary match would normally spring back with the sound, so the silence checked below
  // shows that the drag never began.
  dropOn(L + "NineA", L + "trigger1");
  EXPECT_LT(engine::Vec2::distance(at(L + c.frozen), before), 0.5f);
  EXPECT_LT(engine::Vec2::distance(at(L + "NineA"), nineA), 0.5f);
  EXPECT_EQ(playing(back_), 0);
  // The delay runs from the solving drop, and the two refused drags have already used some frames
  // of it. The effect must come within the next 0.15 s.
  game.advance(0.6);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Moves, Level131Solve,
                         ::testing::Values(Solve{"PlusUprightMakesEight", "SpecialMatch", "trigger1", "Placed1",
                                                 "SpecialMatch2"},
                                           Solve{"PlusUprightMakesSix", "SpecialMatch", "trigger2", "Placed2",
                                                 "SpecialMatch2"},
                                           Solve{"NineBecomesThree", "SpecialMatch2", "trigger3", "Placed3",
                                                 "SpecialMatch"}),
                         [](const auto& i) { return std::string(i.param.name); });

struct Miss {
  const char* name;
  const char* match;
  const char* to;  // a place, or "" for bare table
};

class Level131Miss : public Level131Test, public ::testing::WithParamInterface<Miss> {};

// Drops a match where it solves nothing and follows its way back. Places go through dropOn, so the
// contact is in and the refusal is due to the match, not to a contact that was missed.
TEST_P(Level131Miss, SpringsBackOverHalfASecondWithItsSound) {
  const Miss& c = GetParam();
  std::string match = L + c.match;
  engine::Vec2 start = at(match);
  if (*c.to)
    dropOn(match, L + c.to);
  else
    drag(match, engine::Vec2{540, 1500});
  EXPECT_EQ(playing(back_), 1);
  engine::Vec2 dropped = at(match);
  // Asserted, because the halfway check needs a distance clearly larger than its margins of 5 at
  // both ends.
  ASSERT_GT(engine::Vec2::distance(dropped, start), 50);
  // Halfway through the half second the match must be away from both ends, which rules out a jump
  // straight home. The 0.3 s further down brings the total to 0.55 s, when it must have arrived.
  game.advance(0.25);
  float mid = engine::Vec2::distance(at(match), start);
  EXPECT_GT(mid, 5);
  EXPECT_LT(mid, engine::Vec2::distance(dropped, start) - 5);
  game.advance(0.3);
  EXPECT_LT(engine::Vec2::distance(at(match), start), 0.5f);
  EXPECT_TRUE(object(match).activeSelf());
  for (const char* p : {"Placed1", "Placed2", "Placed3"}) EXPECT_FALSE(object(L + p).activeSelf()) << p;
  // Only a right move freezes the matches; after a miss both special ones can still be tried.
  EXPECT_TRUE(dragEnabled(Special1));
  EXPECT_TRUE(dragEnabled(Special2));
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

// The places are tied to their match: trigger1 takes SpecialMatch but refuses SpecialMatch2, and
// ordinary matches are refused at trigger1 and trigger2 alike.
INSTANTIATE_TEST_SUITE_P(Moves, Level131Miss,
                         ::testing::Values(Miss{"PlusUprightAway", "SpecialMatch", ""},
                                           Miss{"NineUpperLeftToTheNine", "SpecialMatch2", "trigger1"},
                                           Miss{"NineUpperLeftAway", "SpecialMatch2", ""},
                                           Miss{"OrdinaryOnAPlace", "NineA", "trigger1"},
                                           Miss{"OrdinaryOnTheFive", "ThreeG", "trigger2"},
                                           Miss{"OrdinaryAway", "FiveD", ""}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level131Test, AMatchCaughtSpringingBackStopsAndCanStillSolve) {
  engine::Vec2 start = at(Special1);
  drag(Special1, engine::Vec2{540, 1500});
  game.advance(0.2);
  engine::Vec2 mid = at(Special1);
  ASSERT_GT(engine::Vec2::distance(mid, start), 20);
  lastPoint_ = mid;
  // Finger 0 goes down at the point just measured, while the match is still on its way home.
  game.input().touchDown(0, mid);
  game.frames(1);
  // Only about 0.3 s of the return was left, so if the catch had not stopped it the match would
  // now be home, more than 20 away from mid.
  game.advance(0.5);
  EXPECT_LT(engine::Vec2::distance(at(Special1), mid), 1);
  // The same finger carries on without lifting, so the catch has to have begun a real drag and not
  // merely halted the return.
  moveTo(at(L + "trigger2"));
  game.frames(3);
  release();
  EXPECT_TRUE(object(L + "Placed2").activeSelf());
  expectPassesOnce();
}

}  // namespace level131_test
