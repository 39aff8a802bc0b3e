// Family6 through its scene: the balloon popped with the comb starts the
// mother's dance of five swings; copying each one before the next check wins
// once, a missing, extra or wrong swing shows one wrong effect and reloads
// the level once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"
#include "levels/stories/family/family6.h"

namespace family6_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family6Test : public DragTest {
 public:
  void SetUp() override { open("Family6"); }
  Family6& script() { return component<Family6>("Canvas/Level"); }
  // Pops the balloon once the baby has walked in; the game time of the pop.
  double pop() {
    game.advance(1.6f);
    EXPECT_TRUE(slideUntil(Level + "Comb", Level + "Bebe/balon", [&] { return object(Level + "Boom").activeSelf(); }));
    return popped_ = now() - 1.0 / 60;
  }
  // Frames until s seconds after the pop.
  void until(double s) { runTo(popped_, s); }
  void swing(const char* side) {
    tap(Level + (side[0] == 'L' ? "BtnL" : "BtnR"));
    game.frames(1);
  }
  bool pressable(const char* button) { return component<ButtonExtended>(Level + button).interactable; }
  double popped_ = 0;
};

TEST_F(Family6Test, EveryMoveCopiedBeforeItsCheckWinsOnce) {
  pop();
  const char* copies[] = {"R", "L", "R", "R", "L"};
  for (int k = 0; k < 5; ++k) {
    until(2 * k + 2);  // the mother's swing is over
    swing(copies[k]);
  }
  until(10.9);
  EXPECT_FALSE(script().over);
  until(11.05);
  EXPECT_TRUE(script().over);
  EXPECT_FALSE(pressable("BtnL"));
  EXPECT_TRUE(object(Level + "FaceHappy").activeSelf());
  game.advance(1.5f);  // the right arm's swing has come back: still locked
  EXPECT_FALSE(pressable("BtnR"));
  ASSERT_FALSE(correct().empty());
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family6Test, ACopyMayComeBeforeTheMotherSwingsAsLongAsTheCountIsRightAtTheCheck) {
  pop();
  swing("R");  // before her first swing
  until(3.1);
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(script().resetted);
}

TEST_F(Family6Test, AButtonIsLockedUntilItsOwnSwingHasComeBack) {
  swing("L");
  EXPECT_FALSE(pressable("BtnL"));
  EXPECT_TRUE(pressable("BtnR"));
  swing("L");  // ignored while locked
  EXPECT_EQ(script().moves.size(), 1u);
  game.advance(1.05f);
  EXPECT_TRUE(pressable("BtnL"));
}

TEST_F(Family6Test, AMissingExtraOrWrongSwingFailsTheNextCheckOnceAndReloadsOnce) {
  struct Road {
    const char* name;
    std::vector<std::pair<double, const char*>> presses;  // seconds after the pop, side
    double check;                                          // the check that fails
  };
  const Road kRoads[] = {
      {"BeforeThePop", {{-1, "R"}, {2, "R"}}, 3},
      {"Missing", {{2, "R"}}, 5},
      {"Extra", {{2, "R"}, {2.2, "L"}}, 3},
      {"Wrong", {{2, "L"}}, 3},
      {"TwoWrongMoves", {{2, "L"}, {3.5, "R"}, {4.5, "L"}}, 3},
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family6");
    game.frames(1);
    family_test::ReloadWatch reload(*this);
    std::size_t next = 0;
    if (r.presses[0].first < 0) {
      game.advance(0.5f);
      swing(r.presses[next++].second);
    }
    pop();
    for (; next < r.presses.size(); ++next) {
      if (r.presses[next].first > r.check) break;
      until(r.presses[next].first);
      swing(r.presses[next].second);
    }
    until(r.check - 0.1);
    EXPECT_TRUE(wrong().empty());
    until(r.check + 0.1);
    reload.expectOneWrongEffect();
    for (; next < r.presses.size(); ++next) swing(r.presses[next].second);
    reload.expectOneReload(3);
  }
}

}  // namespace family6_test
