// CaptainMary15 through its scene: the carried torch lights the next one on
// the wall, which the player then carries on; the third one at the door
// wins once. A torch that meets its barrel fails and reloads; a torch lights
// only the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary15.h"

namespace captain_mary15_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Carrier = Level + "/Carrier";
// Ways round the barrels, from the screen centre: to the left wall's torch,
// to the right wall's torch, to the door; and straight into each barrel.
const std::vector<engine::Vec2> kToSecond{{-100, -400}, {-100, 0}, {-380, 100}},
    kToThird{{-200, 350}, {200, 350}, {380, 100}}, kToDoor{{380, -620}}, kIntoFirstBarrel{{-360, -260}},
    kIntoSecondBarrel{{0, 100}}, kFirstToThird{{-100, -400}, {100, -100}, {380, 100}};

class CaptainMary15Test : public DragTest {
 public:
  CaptainMary15Test() { open("CaptainMary15"); }
  CaptainMary15& level() { return component<CaptainMary15>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool lit(const std::string& torch) { return object(torch + "/Flame").activeSelf(); }
  // The finger takes the carried torch along the points and lets go.
  void carry(const std::vector<engine::Vec2>& way) {
    lastPoint_ = at(Carrier);
    press(Carrier);
    for (engine::Vec2 p : way) moveTo(at(Level) + p, 0.3f);
    release();
    game.frames(1);
  }
};

TEST_F(CaptainMary15Test, TorchByTorchRoundTheBarrelsToTheDoorWinsOnce) {
  carry(kToSecond);
  EXPECT_FALSE(shown(Level + "/Rock/torch1")) << "the spent torch stays behind, out";
  EXPECT_TRUE(lit(Carrier + "/torch2")) << "the lit torch is carried now";
  EXPECT_NEAR(anchored(Carrier + "/torch2").x, 0, 0.01f);
  EXPECT_NEAR(world(Carrier).x, world(Carrier + "/torch2").x, 0.01f);
  carry(kToThird);
  EXPECT_TRUE(lit(Carrier + "/torch3"));
  EXPECT_FALSE(shown(Level + "/Rock/torch2"));
  carry(kToDoor);
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(dragEnabled(Carrier));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary15Test, AfterAPassTheFingerMustTakeTheNewTorchUpAgain) {
  lastPoint_ = at(Carrier);
  press(Carrier);
  for (engine::Vec2 p : kToSecond) moveTo(at(Level) + p, 0.3f);
  const engine::Vec3 there = world(Carrier);
  moveTo(at(Level) + engine::Vec2{0, -300}, 0.3f);  // the finger goes on, still down
  EXPECT_NEAR(world(Carrier).x, there.x, 0.01f);
  EXPECT_NEAR(world(Carrier).y, there.y, 0.01f);
  EXPECT_FALSE(component<DraggableItem>(Carrier).dragging);
  release();
}

TEST_F(CaptainMary15Test, ABurningTorchAtItsBarrelFailsAndTheLevelReloads) {
  const struct {
    const char* name;
    bool secondTorch;
    const std::vector<engine::Vec2>* way;
  } kCases[] = {{"FirstTorch", false, &kIntoFirstBarrel}, {"SecondTorch", true, &kIntoSecondBarrel}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary15");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    if (c.secondTorch) carry(kToSecond);
    carry(*c.way);
    EXPECT_TRUE(level().over);
    EXPECT_FALSE(shown(Carrier));
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1.1));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
    EXPECT_EQ(loads, 1);
    game.frames(1);
    game.scenes().sceneLoaded.removeListener(key);
  }
  EXPECT_EQ(passes(), 0);
}

TEST_F(CaptainMary15Test, EachTorchLightsOnlyTheNextOneAndOnlyTheLastOpensTheDoor) {
  const struct {
    const char* name;
    bool secondTorch;
    const std::vector<engine::Vec2>* way;
  } kCases[] = {{"FirstTorchToTheLastWallTorch", false, &kFirstToThird},
                {"FirstTorchAtTheDoor", false, &kToDoor},
                {"SecondTorchAtTheDoor", true, &kToDoor}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary15");
    game.frames(1);
    if (c.secondTorch) carry(kToSecond);
    carry(*c.way);
    EXPECT_FALSE(lit(Level + "/torch3"));
    EXPECT_FALSE(level().over);
    EXPECT_TRUE(dragEnabled(Carrier));
  }
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace captain_mary15_test
