// CaptainMary9 through its scene: the monkey walks to the dropped banana; at
// the palm tree five tail pulls stretch its neck and knock the coconut down,
// which wins once, 0.5 s and 2 s after the fifth pull.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary9.h"

namespace captain_mary9_test {

using level_test::DragTest;

// Follows the level's two phases: the monkey walks after the dropped banana, and once it stands at
// the tree, taps on its tail stretch its neck. Pulls count only in the second phase, so a test has
// to bring the monkey there first, as toTree does. The visible head, the tail button and the
// neck's height show how far the level has come.
const std::string Level = "Canvas/Level", Monkey = Level + "/Monkey", Tail = Monkey + "/Tail",
                  Neck = Monkey + "/Neck", Head = Neck + "/Head", Banana = Level + "/Banana",
                  Tree = Level + "/monkeyTrig";

class CaptainMary9Test : public DragTest {
 public:
  CaptainMary9Test() { open("CaptainMary9"); }
  CaptainMary9& level() { return component<CaptainMary9>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool pullable() { return component<ButtonExtended>(Tail).interactable; }
  float neck() { return object(Neck).transform().sizeDelta().y; }
  void toTree() {
    drag(Banana, Tree);
    // Outlasts the walk; the tail button accepts taps only after the monkey has arrived.
    game.advance(1.2f);
  }
};

TEST_F(CaptainMary9Test, AtTheTreeFivePullsStretchTheNeckAndTheCoconutFallsAndWinsOnce) {
  drag(Banana, Tree);
  EXPECT_FALSE(component<engine::Collider2D>(Monkey).enabled()) << "no trigger on the way";
  game.advance(1.2f);
  EXPECT_TRUE(component<engine::Collider2D>(Monkey).enabled());
  EXPECT_FALSE(dragEnabled(Banana));
  ASSERT_TRUE(pullable());
  // Each pull adds 23.8, so the fifth ends at 119. That one is handled after the loop because it
  // shows a different head and leaves the tail locked.
  const float heights[] = {23.8f, 47.6f, 71.4f, 95.2f};
  for (float h : heights) {
    tap(Tail);
    game.frames(1);
    EXPECT_FALSE(pullable()) << "one pull at a time";
    EXPECT_TRUE(shown(Head + "/Pulled"));
    EXPECT_FALSE(shown(Head + "/Waiting"));
    // The stretch takes about a second, and the tail stays locked until it is over.
    game.advance(1.05f);
    EXPECT_NEAR(neck(), h, 0.01f);
    EXPECT_TRUE(pullable());
    EXPECT_TRUE(shown(Head + "/Waiting"));
  }
  tap(Tail);
  // Taken right after the tap, so the checks at 0.45 and 0.55 s bracket the coconut's release at
  // 0.5 s. The win follows 2 s after that, at 2.5 s.
  const double fifth = now();
  runTo(fifth, 0.45);
  EXPECT_FALSE(component<engine::Animator>(Level + "/Coconut").enabled());
  runTo(fifth, 0.55);
  EXPECT_TRUE(shown(Head + "/Done"));
  EXPECT_FALSE(shown(Head + "/Pulled"));
  EXPECT_TRUE(component<engine::Animator>(Level + "/Coconut").enabled()) << "the coconut falls";
  game.advance(0.6f);
  EXPECT_NEAR(neck(), 119, 0.01f);
  EXPECT_FALSE(pullable()) << "never again after the fifth";
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 2.5));
  EXPECT_NEAR(now() - fifth, 2.5, 0.05);
  EXPECT_EQ(level().count, 5);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary9Test, TheMonkeyWalksToTheNearestPointOfItsAreaAndOnlyAtTheTreeLetsGoOfTheBanana) {
  const struct {
    const char* name;
    engine::Vec2 drop;  // from the screen centre
    bool atTree;
  } kCases[] = {{"FarLeftBelow", {-380, -600}, false},
                {"HighUpRight", {500, 400}, false},
                {"InsideTheArea", {200, -60}, false},
                {"RightOfTheTree", {540, -120}, true},
                {"OnTheTree", {400, -120}, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Reaching the tree locks the banana and every case moves the monkey, so each starts from a
    // fresh scene.
    game.loadScene("CaptainMary9");
    game.frames(1);
    drag(Banana, at(Level) + c.drop);
    const engine::Vec2 b = anchored(Banana);
    game.advance(1.2f);
    // The monkey's area spans x 0 to 449 and y -160 to 41. A banana at (500, 400) would bring it
    // to (449, 41), while one inside the area is met exactly.
    EXPECT_NEAR(anchored(Monkey).x, std::clamp(b.x, 0.f, 449.f), 0.01f);
    EXPECT_NEAR(anchored(Monkey).y, std::clamp(b.y, -160.f, 41.f), 0.01f);
    EXPECT_EQ(pullable(), c.atTree);
    EXPECT_EQ(dragEnabled(Banana), !c.atTree);
  }
}

TEST_F(CaptainMary9Test, ATailPullBeforeTheMonkeyReachesTheTreeDoesNothing) {
  tap(Tail);
  game.advance(1.2f);
  EXPECT_EQ(level().count, 0);
  EXPECT_EQ(neck(), 0);
  EXPECT_TRUE(shown(Head + "/Waiting"));
  toTree();
  tap(Tail);
  game.frames(1);
  // A count of 1 shows that the early tap was dropped and not saved up. It also rises as the pull
  // starts, not when the stretch ends.
  EXPECT_EQ(level().count, 1);
}

}  // namespace captain_mary9_test
