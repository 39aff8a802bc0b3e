// Fitness14 through its scene: the trainer signs the routine up, down, down,
// up, down; one move copied in each window wins, anything else loses once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/fitness/fitness14.h"

namespace {

using level_test::DragTest;

// Every test runs on one clock: opened marks the scene's start, and runTo goes to a time counted
// from it, so presses and checks are absolute times rather than waits. The routine is checked at
// 2.0 s, 3.5 s and so on, and a test places its presses in the windows between. Outcomes are read
// from the level, the buttons and the wrong effects.
const std::string L = "Canvas/Level/", Up = L + "Up", Down = L + "Down";

class Fitness14Test : public DragTest {
 public:
  Fitness14Test() {
    open("Fitness14");
    opened = now();
  }
  Fitness14& level() { return component<Fitness14>("Canvas/Level"); }
  bool live(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  // Presses at seconds from the scene's start.
  struct Press {
    double at;
    bool up;
  };
  // Presses must be listed in rising time, as the clock only runs forward.
  void play(const std::vector<Press>& presses) {
    for (const Press& p : presses) {
      runTo(opened, p.at);
      tap(p.up ? Up : Down);
      game.frames(1);
    }
  }
  double opened = 0;
};

TEST_F(Fitness14Test, TheRoutineCopiedInTimeWinsOnce) {
  runTo(opened, 1.1);
  EXPECT_EQ(component<engine::Image>(L + "Hand").sprite(), "emoji:☝️") << "the first sign: arms up";
  // Each press falls 0.6 s before its check, 1.4 before 2.0 and 2.9 before 3.5.
  play({{1.4, true}, {2.9, false}, {4.4, false}, {5.9, true}, {7.4, false}});
  runTo(opened, 8.1);
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(live(Up));
  EXPECT_FALSE(live(Down));
  game.advance(1.1f);
  EXPECT_FALSE(object(L + "Girl").activeSelf());
  EXPECT_TRUE(object(L + "Fit").activeSelf());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness14Test, AMoveMissedDoubledOrWrongLosesAtItsCheck) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    double failsAt;  // the check that fails, seconds from the start
  };
  // A press at 0.5 s satisfies the check at 2.0, so that case fails only at 3.5, with its second
  // window empty.
  const Case kCases[] = {
      {"none", {}, 2.0},
      {"wrong", {{1.4, false}}, 2.0},
      {"one of each", {{1.3, true}, {1.6, false}}, 2.0},
      {"early counts for the first, then none", {{0.5, true}}, 3.5},
      {"two for the second", {{1.4, true}, {2.5, false}, {3.0, true}}, 3.5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    game.loadScene("Fitness14");
    game.frames(1);
    // One frame of the new scene has already run, so its start lies a sixtieth of a second back.
    opened = now() - 1.0 / 60;
    level_test::ReloadCount reloads(*this);
    play(c.presses);
    // Looking 0.1 s before and after pins the failure to this check and not a neighbouring one.
    runTo(opened, c.failsAt - 0.1);
    EXPECT_TRUE(wrong().empty());
    runTo(opened, c.failsAt + 0.1);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    reloads.expectOnce();
  }
}

TEST_F(Fitness14Test, AfterAFailPressesStillMoveHerButNoCheckFollows) {
  runTo(opened, 2.1);
  ASSERT_EQ(wrong().size(), 1u);
  const float arm = object(L + "Girl/ArmL").transform().localEulerAngles().z;
  tap(Up);
  game.advance(0.4f);
  EXPECT_NE(object(L + "Girl/ArmL").transform().localEulerAngles().z, arm);
  EXPECT_EQ(wrong().size(), 1u);
}

}  // namespace
