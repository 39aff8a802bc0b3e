// CaptainMary20 through its scene: the hat and the neckerchief shot down and
// all three pieces on Mary, a shot at the chest lets out a ghost that flees
// and the level wins once; before she is dressed it attacks her and the
// level reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary20.h"

namespace captain_mary20_test {

using level_test::DragTest;

// The fixture waits for the swinging arm to line up, taps the fire button and drags pieces onto
// Mary, while the tests check positions, active objects and the button's lock. Shots come before
// dressing for the hat and the neckerchief, which must be down before they are dragged. The chest
// is shot last, because its ghost decides the level by what Mary wears at that moment.
const std::string Level = "Canvas/Level", Mary = Level + "/Mary", Arm = Level + "/Arm", Fire = Level + "/Fire",
                  Hat = Level + "/Hat", Neck = Level + "/Neck", Patch = Level + "/EyePatch", Chest = Level + "/Chest";

class CaptainMary20Test : public DragTest {
 public:
  CaptainMary20Test() { open("CaptainMary20"); }
  CaptainMary20& level() { return component<CaptainMary20>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // This has to share the range of atan2 in fireAt, -180 to 180; an arm at 350 degrees would
  // otherwise never match a wanted -10.
  float armAngle() { return ExtensionMethods::ClampAngle_180(object(Arm).transform().eulerAngles().z); }
  // Fires as the swinging arm points at the target, once the gun is ready.
  void fireAt(const std::string& target) {
    const engine::Vec3 from = world(Arm), to = world(target);
    // Dividing by kDeg2Rad turns radians into degrees: a target 100 to the right and 100 up gives
    // 45.
    const float want = std::atan2(to.y - from.y, to.x - from.x) / engine::kDeg2Rad;
    // Both conditions must hold in the same frame, since a tap on a locked button fires nothing
    // and a late one misses. A failed ASSERT leaves just this helper, so the test goes on and the
    // message names the target.
    ASSERT_TRUE(runUntil([&] { return interactable() && std::abs(armAngle() - want) < 1.5f; }, 5)) << target;
    tap(Fire);
    // Gives the bullet time to arrive before the caller checks the hit.
    game.advance(0.6);
  }
  bool interactable() { return component<ButtonExtended>(Fire).interactable; }
  void dress(const std::string& piece, const std::string& slot) { drag(piece, Mary + "/" + slot); }
};

TEST_F(CaptainMary20Test, DressedAsAPirateMaryScaresTheGhostOffAndWinsOnce) {
  fireAt(Hat);
  // The hat needs this further time to drop to floorY.
  game.advance(0.6);
  EXPECT_NEAR(anchored(Hat).y, level().floorY, 0.5f) << "the hat is shot down";
  EXPECT_TRUE(dragEnabled(Hat));
  fireAt(Neck);
  game.advance(0.6);
  dress(Patch, "eyePatchSnapped");
  dress(Hat, "hatSnapped");
  dress(Neck, "neckSnapped");
  for (const char* slot : {"eyePatchSnapped", "hatSnapped", "neckSnapped"})
    EXPECT_TRUE(component<engine::Image>(Mary + "/" + slot).enabled()) << slot;
  fireAt(Chest);
  EXPECT_TRUE(shown(Level + "/OpenChest"));
  EXPECT_TRUE(shown(Level + "/Ghost"));
  EXPECT_TRUE(shown(Mary + "/Glad"));
  // Taken with the ghost already out, so a smaller x half a second later means that it moves left.
  const engine::Vec2 ghost = anchored(Level + "/Ghost");
  game.advance(0.5);
  EXPECT_LT(anchored(Level + "/Ghost").x, ghost.x) << "it flees";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary20Test, TheChestShotBeforeMaryIsDressedSendsTheGhostAtHerAndTheLevelReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  dress(Patch, "eyePatchSnapped");  // one piece is not enough
  fireAt(Chest);
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(shown(Mary + "/Scared"));
  // With the 0.6 s inside fireAt this is 1.1 s after the shot, past the usual one-second lock, so
  // a button still locked shows that the level is over.
  game.advance(0.5);
  EXPECT_FALSE(interactable()) << "no more shots once it is over";
  game.advance(0.5);
  EXPECT_NEAR(anchored(Level + "/Ghost").x, anchored(Mary).x, 1);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary20Test, AHatShotOnTheFloorStaysThereAndCanBeDraggedAgainASecondLater) {
  fireAt(Hat);
  game.advance(0.6);
  const engine::Vec2 down = anchored(Hat);
  // fireAt works out the angle from the hat's present position, so this shot aims at the floor.
  fireAt(Hat);
  EXPECT_FALSE(component<TriggerEmitter>(Hat).enabled());
  EXPECT_NEAR(anchored(Hat).y, down.y, 0.5f);
  ASSERT_TRUE(runUntil([&] { return component<TriggerEmitter>(Hat).enabled(); }, 1.2));
  EXPECT_TRUE(dragEnabled(Hat));
}

TEST_F(CaptainMary20Test, TheFireButtonStaysLockedForASecondAfterEachShot) {
  // A bullet that hits nothing is still there at 0.5 s, so a second shot would raise the count to
  // 2.
  ASSERT_TRUE(runUntil([&] { return armAngle() > 50; }, 2)) << "up where it hits nothing";
  tap(Fire);
  const double shot = now();
  EXPECT_EQ(childrenNamed(Level, "Bullet").size(), 1u);
  runTo(shot, 0.5);
  tap(Fire);
  EXPECT_EQ(childrenNamed(Level, "Bullet").size(), 1u) << "locked";
  // The checks at 0.95 and 1.05 s, both measured from the shot, close in on the one-second lock
  // from either side.
  runTo(shot, 0.95);
  EXPECT_FALSE(interactable());
  runTo(shot, 1.05);
  EXPECT_TRUE(interactable());
}

}  // namespace captain_mary20_test
