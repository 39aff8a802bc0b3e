// Guards that step on the open sewer become bats for two seconds and flee from Joe; four caught win once. A vampire
// that reaches Joe fails once and reloads. The figures are drawn lower ones in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe18.h"

namespace {

using level_test::DragTest;

// Drags the lid and Joe about, then checks the level's count, its end flag and each guard's bat or
// vampire figure. Tests that need bats call openSewer first and wait with runUntil until the
// guards have walked onto the sewer and changed. catchBat then has to finish while the change
// lasts, and its callers check dieded themselves because it gives up silently.
const std::string L = "Canvas/Level/", F = L + "Figures/";

// drag and runUntil are named again in the public part because the case lambdas reach the fixture
// through a reference from outside, where protected members would be barred.
class SmithJoe18Test : public DragTest {
 public:
  SmithJoe18Test() { open("SmithJoe18"); }
  using DragTest::drag;
  using DragTest::runUntil;
  SmithJoe18& level() { return component<SmithJoe18>("Canvas/Level"); }
  static std::string guard(int i) { return F + "enemy" + std::to_string(i); }
  bool isBat(int i) { return object(guard(i) + "/Bat").activeSelf(); }
  SmithJoe18Vamp& vamp(int i) { return component<SmithJoe18Vamp>(guard(i)); }
  void openSewer() { drag(L + "sewerLid", engine::Vec2{200, 300}); }
  // Joe held and led onto guard i while it flees, then let go.
  void catchBat(int i) {
    press(F + "Joe");
    // The target is read afresh before each move since the bat keeps fleeing. Thirty moves of 1/60
    // s limit the chase to half a second.
    for (int k = 0; k < 30 && !vamp(i).dieded; ++k) moveTo(at(guard(i)), 1.0f / 60);
    release();
  }
  void wait(double seconds) { game.advance(seconds); }
};

TEST_F(SmithJoe18Test, FourBatsCaughtWinOnce) {
  openSewer();
  EXPECT_TRUE(level().isSewerOpen);
  // All four must be bats at the same moment, as an early one could otherwise have turned back
  // before its catch.
  ASSERT_TRUE(runUntil([&] { return isBat(1) && isBat(2) && isBat(3) && isBat(4); }, 6));
  for (int i = 1; i <= 4; ++i) {
    catchBat(i);
    EXPECT_TRUE(vamp(i).dieded) << i;
  }
  EXPECT_EQ(level().count, 4);
  EXPECT_EQ(sprite(F + "Joe"), "emoji:😄");
  EXPECT_FALSE(component<engine::AudioSource>(F + "Joe").enabled());
  EXPECT_GT(runUntilPassed(6), 0);
  game.advance(3);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe18Test, ACaughtBatNeverTurnsBackAndTheOthersDo) {
  openSewer();
  ASSERT_TRUE(runUntil([&] { return isBat(1) && isBat(2) && isBat(3) && isBat(4); }, 6));
  catchBat(1);
  ASSERT_TRUE(vamp(1).dieded);
  // Guard 4 is already a bat here, so no more than kBatFor can remain; 0.2 s is spare.
  ASSERT_TRUE(runUntil([&] { return !isBat(4); }, SmithJoe18::kBatFor + 0.2)) << "a vampire again";
  game.advance(0.5);
  ASSERT_FALSE(level().over);
  EXPECT_TRUE(isBat(1));
  EXPECT_FALSE(object(guard(1) + "/Vamp").activeSelf());
}

TEST_F(SmithJoe18Test, ABatFleesFromJoe) {
  openSewer();
  ASSERT_TRUE(runUntil([&] { return isBat(2); }, 6));
  auto apart = [&] { return engine::Vec2::distance(anchored(guard(2)), anchored(F + "Joe")); };
  const float first = apart();
  game.advance(0.5);
  // Gaining over 50 units in half a second means fleeing faster than 100 a second on average.
  EXPECT_GT(apart(), first + 50);
}

struct FailCase {
  const char* name;
  std::function<void(SmithJoe18Test&)> play;
};

TEST_F(SmithJoe18Test, AVampireThatReachesJoeFailsOnceAndReloads) {
  const FailCase kCases[] = {
      {"TheLidStaysOn", [](SmithJoe18Test&) {}},
      {"JoeWalksIntoAGuard", [](SmithJoe18Test& t) { t.drag(F + "Joe", guard(1)); }},
  };
  for (const FailCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe18");
    game.frames(1);
    int loads = 0;
    // Added after the case's own load, so it counts just the reload that follows the fail.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    bool bats = false;
    ASSERT_TRUE(runUntil(
        [&] {
          // Once set, bats stays set, so even a short change seen at one poll is remembered to the
          // end.
          for (int i = 1; i <= 4; ++i) bats = bats || isBat(i);
          return !wrong().empty();
        },
        8));
    EXPECT_FALSE(bats) << "the lid covers the sewer";
    EXPECT_TRUE(level().over);
    EXPECT_FALSE(dragEnabled(F + "Joe"));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    // The listener holds a reference to this round's loads and must go before that variable does.
    game.scenes().sceneLoaded.removeListener(key);
  }
}

TEST_F(SmithJoe18Test, LowerFiguresAreDrawnInFront) {
  openSewer();
  for (int frame = 0; frame < 120; frame += 20) {
    game.frames(20);
    const auto& items = level().items;
    for (const auto& a : items)
      for (const auto& b : items) {
        const float ya = a->transform().anchoredPosition().y, yb = b->transform().anchoredPosition().y;
        // Each pair comes up in both orders, and this picks the one where a is higher. Figures
        // within 0.01 of the same height, and a figure paired with itself, have no required order.
        if (ya - yb >= 0.01f) {
          EXPECT_LT(a->transform().siblingIndex(), b->transform().siblingIndex());
        }
      }
  }
}

}  // namespace
