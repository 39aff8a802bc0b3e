// The bird and the sleeping Betty: the branch broken, the bird perches above
// her and its third fruit's dropping wakes her; on the old perch the sixth
// fruit's dropping fails once and the level reloads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "levels/stories/betty/betty_fixture.h"
#include "levels/stories/betty/betty8.h"

namespace betty8_test {

using betty_test::BettyTest;

// Where the bird sits when it is fed decides the outcome, so the tests either break the branch
// first or leave it whole, then drag fruits to the bird one by one. The level's isBirdLeft tells
// when it has reached the new perch, and fruitEatCount how many fruits it took. Droppings fall
// over time, so their results are waited for.
class Betty8Test : public BettyTest {
 public:
  Betty8Test() { open("Betty8"); }
  Betty8& level() { return component<Betty8>("Canvas/Level"); }
  void breakBranch() {
    // It takes three taps to break, spaced ten frames apart so that each counts as its own.
    for (int i = 0; i < 3; ++i) {
      tap("Canvas/Level/Branch");
      game.frames(10);
    }
  }
  void feed(int fruit) { drag("Canvas/Level/fruit" + std::to_string(fruit), "Canvas/Level/Bird"); }
  // Gives up after 2 s without reporting it, so a test that depends on the new perch has to check
  // isBirdLeft itself.
  void perched() { runUntil([&] { return level().isBirdLeft; }, 2); }
  bool awake() { return object("Canvas/Level/Betty/Awake").activeSelf(); }
};

TEST_F(Betty8Test, ThreeFruitsOnTheNewPerchDropOneOnHerFaceAndPassOnce) {
  breakBranch();
  EXPECT_FALSE(component<ButtonExtended>("Canvas/Level/Branch").interactable);
  perched();
  ASSERT_TRUE(level().isBirdLeft);
  EXPECT_TRUE(object("Canvas/Level/Bird/Song").activeSelf());
  for (int i = 1; i <= 3; ++i) feed(i);
  ASSERT_TRUE(runUntil([&] { return awake(); }, 2));
  EXPECT_TRUE(object("Canvas/Level/Betty/PooOnFace").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Betty/Asleep").activeSelf());
  feed(4);  // no more fruit once the winning dropping falls
  EXPECT_EQ(level().fruitEatCount, 3);
  EXPECT_TRUE(object("Canvas/Level/fruit4").activeSelf());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty8Test, TheBirdInFlightEatsNothingAndIsHeardUntilItLands) {
  breakBranch();
  EXPECT_TRUE(component<engine::AudioSource>("Canvas/Level").isPlaying());
  // Offered straight after the break, while the bird is still on its way; the fruit is refused and
  // stays draggable.
  feed(1);
  EXPECT_EQ(level().fruitEatCount, 0);
  EXPECT_TRUE(dragEnabled("Canvas/Level/fruit1"));
  perched();
  EXPECT_FALSE(component<engine::AudioSource>("Canvas/Level").isPlaying());
}

TEST_F(Betty8Test, ThreeFruitsOnTheOldPerchGiveAHarmlessDropping) {
  for (int i = 1; i <= 3; ++i) feed(i);
  ASSERT_TRUE(runUntil([&] { return object("Canvas/Level/Poo").activeSelf(); }, 1));
  // Long enough for the dropping to land and vanish without failing the level or waking her.
  game.advance(1.5);
  EXPECT_FALSE(object("Canvas/Level/Poo").activeSelf());
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(awake());
}

struct LostCase {
  const char* name;
  std::function<void(Betty8Test&)> after;  // the sixth fruit eaten on the old perch
};

TEST_F(Betty8Test, TheSixthFruitOnTheOldPerchFailsOnceWhenItsDroppingLands) {
  // The sixth fruit settles the loss: neither breaking the branch while the dropping falls nor
  // offering another fruit may avert it or cause a second failure.
  const LostCase kCases[] = {
      {"SixFruits", [](Betty8Test&) {}},
      {"TheBranchBrokenDuringTheFall", [](Betty8Test& t) { t.breakBranch(); }},
      {"ASeventhFruit", [](Betty8Test& t) { t.feed(7); }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Starts the fruit count from zero, so that the sixth fruit of each case is the losing one.
    reopen("Betty8");
    for (int i = 1; i <= 6; ++i) feed(i);
    c.after(*this);
    expectFailsOnce(2, [&] {
      EXPECT_FALSE(awake());
    });
  }
}

}  // namespace betty8_test
