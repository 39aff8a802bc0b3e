// The jumper: dropped from the plane and under his open parachute inside the landing limits he wins once; no jump,
// no parachute or a landing off the island fails once and the level reloads.
#include <gtest/gtest.h>

#include <functional>

#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe4.h"

namespace smith_joe4_test {

using level_test::DragTest;

// Taps the plane to drop the jumper and the jumper to open his parachute, then waits for a pass or
// a fail. The second tap needs the first, as the jumper is hidden until the drop. Where he lands
// depends on the plane's x at the tap and on his sideways drift, so tests pick the moment with
// planeTo or set his x directly.
class SmithJoe4Test : public DragTest {
 public:
  SmithJoe4Test() { open("SmithJoe4"); }
  void press(const std::string& path) {
    tap(path);
    game.frames(1);
  }
  float planeX() { return anchored("Canvas/Level/Plane").x; }
  // Until the plane has flown to x (it flies left).
  void planeTo(float x) { ASSERT_TRUE(runUntil([&] { return planeX() <= x; }, 6)); }
};

TEST_F(SmithJoe4Test, UnderTheParachuteOnTheIslandHeLandsAndWinsOnce) {
  press("Canvas/Level/Plane");
  EXPECT_TRUE(object("Canvas/Level/Jumper").activeSelf());
  press("Canvas/Level/Jumper");
  EXPECT_TRUE(object("Canvas/Level/Jumper/Parachute").activeSelf());
  game.advance(5);
  // Being past kMissedX is a fail just when nobody has jumped; here the jumper is still on his way
  // down.
  EXPECT_LT(planeX(), SmithJoe4::kMissedX) << "the plane flew on and nothing failed";
  EXPECT_GT(runUntilPassed(12), 0);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe4Test, TheLandingLimitsHoldBothEnds) {
  const struct {
    float x;
    bool wins;
  } kCases[] = {{-354, true}, {400, true}, {-355, false}, {401, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    game.loadScene("SmithJoe4");
    game.frames(1);
    int before = passes();
    std::size_t wrongBefore = 0;
    // Without drift he comes down at the x set below, so the landing point is exact.
    component<SmithJoe4>("Canvas/Level").sideSpeed = 0;
    press("Canvas/Level/Plane");
    engine::Transform& jumper = object("Canvas/Level/Jumper").transform();
    // Just x is replaced; he keeps the height he was dropped from.
    jumper.setAnchoredPosition({c.x, jumper.anchoredPosition().y});
    // The parachute is opened in the failing cases too, so x alone decides the result.
    press("Canvas/Level/Jumper");
    if (c.wins) {
      EXPECT_TRUE(runUntil([&] { return passes() > before; }, 14));
      game.advance(1);
    } else {
      EXPECT_TRUE(runUntil([&] { return wrong().size() > wrongBefore; }, 14));
      EXPECT_EQ(passes(), before);
      game.advance(4);
    }
  }
}

TEST_F(SmithJoe4Test, ThePlanePressedAfterItFlewByDropsNobody) {
  planeTo(SmithJoe4::kMissedX);
  // One more frame lets the level act on the plane's new position before its end flag is read.
  game.frames(1);
  ASSERT_TRUE(component<SmithJoe4>("Canvas/Level").over);
  press("Canvas/Level/Plane");
  EXPECT_FALSE(object("Canvas/Level/Jumper").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
  EXPECT_EQ(wrong().size(), 1u);
}

struct FailCase {
  const char* name;
  std::function<void(SmithJoe4Test&)> play;
};

TEST_F(SmithJoe4Test, EachBadJumpFailsOnceAndTheLevelReloads) {
  const FailCase kCases[] = {
      {"NobodyJumps", [](SmithJoe4Test&) {}},
      {"NoParachute", [](SmithJoe4Test& t) { t.press("Canvas/Level/Plane"); }},
      {"ParachuteDriftsOffTheIsland",
       [](SmithJoe4Test& t) {
         // At -250 the plane is still 104 units inside the left limit, so it is the drift under
         // the parachute that carries him off.
         t.planeTo(-250);
         t.press("Canvas/Level/Plane");
         t.press("Canvas/Level/Jumper");
       }},
      {"DroppedPastTheIsland",
       [](SmithJoe4Test& t) {
         // -420 is already 66 units beyond the left limit of -354.
         t.planeTo(-420);
         t.press("Canvas/Level/Plane");
       }},
  };
  for (const FailCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe4");
    game.frames(1);
    int loads = 0;
    // Registered after the load above, so loads counts the reload alone.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 14));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_FALSE(object("Canvas/Level/Jumper").activeSelf()) << "the level starts afresh";
    // The lambda refers to loads, which ends with this round, so it must not outlive it.
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace smith_joe4_test
