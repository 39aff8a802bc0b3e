// Level228 through its scene: a two-lap race; the loose 2 dragged onto the
// lap counter makes it read 2/2, and the race then ends, won, after its
// first lap.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/2xx/level228.h"
#include "levels/drag_fixture.h"

namespace level228_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Start = L + "Track/Start";

class Level228Test : public DragTest {
 protected:
  using DragTest::DragTest;
  std::string counter() { return component<engine::Label>(L + "Counter/LapText").text(); }
  engine::Animator& race() { return component<engine::Animator>("Canvas/Level"); }
  void dropTheTwo() {
    // The counter accepts the 2 by hiding it, which is what ends the slide. A failed ASSERT here
    // leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(slideUntil(L + "Two", L + "Counter", [&] { return !object(L + "Two").activeSelf(); }));
  }
};

enum class Drop { Never, BeforeTheStart, InLap1, InLap2 };

struct RaceCase {
  const char* name;
  Drop drop;
  // True when the 2 is on the counter before the first lap ends; a later drop no longer helps in
  // that race.
  bool winsAtLap1;
};

class Level228Races : public Level228Test, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(Level228Races, TheCounterDecidesTheRace) {
  const RaceCase& c = GetParam();
  open("SmithJoe328");
  // The clip is far longer than the race of about 8 s, so silence later means it was stopped and
  // did not just run out.
  auto roar = sound("race228", 30);
  component<engine::AudioSource>("Canvas/Level").setClip(roar);
  EXPECT_EQ(counter(), "1/2 LAP");
  if (c.drop == Drop::BeforeTheStart) dropTheTwo();
  tap(Start);
  EXPECT_FALSE(interactable(Start));
  EXPECT_TRUE(race().isInState("anim"));
  EXPECT_EQ(playing(roar), 1);
  if (c.drop == Drop::InLap1) {
    game.advance(1.5f);
    dropTheTwo();
  }
  if (c.drop == Drop::BeforeTheStart || c.drop == Drop::InLap1) {
    EXPECT_EQ(counter(), "2/2 LAP");
  }
  // Through the end of the first lap.
  double lap1 = 4.1 - race().stateTime();
  // The wait is taken from the animator's own time because a drag uses up frames: after a drop
  // begun at 1.5 s, less than 2.6 s of the 4.1 is left.
  game.advance(static_cast<float>(lap1));
  // The text is the same on both paths, set by the drop or by the finished lap, so it cannot tell
  // a win from a loss. The checks below do that.
  EXPECT_EQ(counter(), "2/2 LAP");
  if (c.winsAtLap1) {
    EXPECT_FALSE(race().enabled());
    EXPECT_EQ(playing(roar), 0);
    engine::Vec2 car = anchored(L + "Track/Car");
    // Gives the win effect time to appear, and the car time to move if the animator were still
    // running.
    game.advance(1);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_EQ(anchored(L + "Track/Car"), car);  // the race is frozen
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
    return;
  }
  if (c.drop == Drop::InLap2) {
    // About 5.6 s into the race, well before its end near 8 s, so the drop lands while the second
    // lap is running.
    game.advance(1.5f);
    dropTheTwo();
  }
  game.advance(static_cast<float>(8.05 - race().stateTime()));
  EXPECT_EQ(playing(roar), 0);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  // Once the effect has gone: the counter, the 2 and the start are back.
  game.advance(3.1f);
  EXPECT_EQ(counter(), "1/2 LAP");
  EXPECT_TRUE(object(L + "Two").activeSelf());
  EXPECT_TRUE(interactable(Start));
  EXPECT_TRUE(race().isInState("idle"));
  EXPECT_EQ(passes(), 0);
  // A 2 placed before keeps counting: the next race wins at its first lap.
  if (c.drop != Drop::InLap2) dropTheTwo();
  tap(Start);
  // Covers the first lap of about 4.1 s and the second allowed for the win effect.
  game.advance(5.1f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_FALSE(race().enabled());
}

INSTANTIATE_TEST_SUITE_P(Races, Level228Races,
                         ::testing::Values(RaceCase{"TwoLaps", Drop::Never, false},
                                           RaceCase{"TwoBeforeTheStart", Drop::BeforeTheStart, true},
                                           RaceCase{"TwoInTheFirstLap", Drop::InLap1, true},
                                           RaceCase{"TwoInTheSecondLap", Drop::InLap2, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level228Test, TheTwoPutBackAfterTheResetStandsWhereItStarted) {
  open("SmithJoe328");
  engine::Vec2 home = anchored(L + "Two");
  tap(Start);
  // Past the first lap, so the drop below cannot win and the race runs on to its reset.
  game.advance(5);
  dropTheTwo();
  // 5 + 3.2 s passes the end of the race at about 8 s; the other 3.1 s let the wrong effect go and
  // the reset happen.
  game.advance(3.2f + 3.1f);
  ASSERT_TRUE(object(L + "Two").activeSelf());
  EXPECT_EQ(anchored(L + "Two"), home);
  EXPECT_FALSE(component<DraggableItem>(L + "Two").dragging);
}

class Level228Turkish : public Level228Test {
 protected:
  // The language is handed over at construction, before open() loads the level, hence a fixture of
  // its own.
  Level228Turkish() : Level228Test(engine::SystemLanguage::Turkish) {}
};

TEST_F(Level228Turkish, TheCounterSpeaksTheLanguage) {
  open("SmithJoe328");
  EXPECT_EQ(counter(), "1/2 TUR");
  dropTheTwo();
  EXPECT_EQ(counter(), "2/2 TUR");
}

}  // namespace level228_test
