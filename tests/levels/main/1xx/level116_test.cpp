// Level116 through its scene: the can put on its spot, then the anvil
// dropped above it falls and crushes it; without the can in place the
// anvil stays where it was dropped, and the feather and balloon do nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "levels/main/1xx/level116.h"
#include "levels/drag_fixture.h"

namespace level116_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Can = L + "Ket", Picture = Can + "/Picture", Spot = L + "Board/Spot", Anvil = L + "Anvil",
                  Target = L + "AnvilTarget", FallPos = L + "Board/AnvilFallPos";

class Level116Test : public DragTest {
 protected:
  void SetUp() override { open("Agent216"); }
  Level116& level() { return component<Level116>("Canvas/Level"); }
  bool crushing() { return component<engine::Animator>("Canvas/Level").isInState("anim"); }
  engine::Vec3 pos(const std::string& path) { return object(path).transform().position(); }
  void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 0.5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }
  void canOnSpot() { drag(Can, Spot); }
  // The anvil dropped a little above the spot, inside its target.
  void anvilOnTarget() { drag(Anvil, at(Spot) + engine::Vec2{0, 120}); }
};

TEST_F(Level116Test, TheCanTouchingItsSpotShowsThereWhileHeldAndSitsThereWhenDropped) {
  lastPoint_ = at(Can);
  press(Can);
  // Near the spot but not on its centre: the picture already shows in place.
  moveTo(at(Spot) + engine::Vec2{30, 20});
  ASSERT_TRUE(level().ketSnapped);
  expectNear(pos(Picture), pos(Spot));
  EXPECT_GT(std::abs(pos(Can).x - pos(Spot).x), 5);
  release();
  expectNear(pos(Can), pos(Spot));
  EXPECT_EQ(object(Picture).transform().localPosition().x, 0);
  EXPECT_EQ(object(Picture).transform().localPosition().y, 0);
  EXPECT_TRUE(level().ketSnapped);
  // Lifted off again: the snap clears and the picture is back on the can.
  drag(Can, at(Spot) + engine::Vec2{0, -300});
  EXPECT_FALSE(level().ketSnapped);
  expectNear(pos(Picture), pos(Can));
  EXPECT_TRUE(correct().empty());
}

struct Drop {
  const char* name;
  bool canFirst;
  std::string piece;  // dropped above the spot
};

class Level116Drops : public Level116Test, public ::testing::WithParamInterface<Drop> {};

TEST_P(Level116Drops, NothingButTheAnvilOnTheCanCrushesIt) {
  const Drop& d = GetParam();
  if (d.canFirst) canOnSpot();
  drag(L + d.piece, at(Spot) + engine::Vec2{0, 120});
  engine::Vec3 dropped = pos(L + d.piece);
  game.advance(3.5f);
  EXPECT_FALSE(crushing());
  EXPECT_TRUE(dragEnabled(L + d.piece));
  expectNear(pos(L + d.piece), dropped);  // it stays where it was let go
  EXPECT_TRUE(object(Picture).activeSelf());
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, Level116Drops,
                         ::testing::Values(Drop{"AnvilWithoutTheCan", false, "Anvil"},
                                           Drop{"FeatherOnTheCan", true, "Feather"},
                                           Drop{"BalloonOnTheCan", true, "Balloon"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Level116Test, TheAnvilDroppedBesideTheTargetDoesNothing) {
  canOnSpot();
  drag(Anvil, at(Spot) + engine::Vec2{-420, 0});
  EXPECT_FALSE(level().anvilTouch);
  game.advance(3.5f);
  EXPECT_FALSE(crushing());
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level116Test, EveryPieceHidesItsShadowWhileLifted) {
  for (const char* piece : {"Ket", "Anvil", "Feather", "Balloon"}) {
    std::string p = L + piece;
    lastPoint_ = at(p);
    press(p);
    EXPECT_FALSE(object(p + "/Shadow").activeSelf()) << piece;
    moveTo(lastPoint_ + engine::Vec2{0, 40}, 0.1f);
    release();
    EXPECT_TRUE(object(p + "/Shadow").activeSelf()) << piece;
  }
}

TEST_F(Level116Test, TheAnvilOnTheCanFallsCrushesItAndWinsOnce) {
  canOnSpot();
  anvilOnTarget();
  EXPECT_TRUE(crushing());
  EXPECT_FALSE(dragEnabled(Anvil));
  EXPECT_FALSE(dragEnabled(Can));
  EXPECT_FALSE(object(Anvil + "/Shadow").activeSelf());
  game.advance(1.05f);
  expectNear(pos(Anvil), pos(FallPos));
  EXPECT_FALSE(object(Picture).activeSelf());
  EXPECT_TRUE(object(L + "Board/Crushed").activeSelf());
  EXPECT_TRUE(correct().empty());
  game.advance(2);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The anvil is down for good: another drop adds nothing.
  drag(Anvil, Target);
  expectNear(pos(Anvil), pos(FallPos));
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level116Test, TheAnvilLeftOnTheTargetFallsWhenDroppedAgainAfterTheCan) {
  anvilOnTarget();
  EXPECT_TRUE(level().anvilTouch);
  EXPECT_FALSE(crushing());
  canOnSpot();
  ASSERT_TRUE(level().ketSnapped);
  // Picked up and let go where it hangs.
  drag(Anvil, at(Anvil) + engine::Vec2{0, 5});
  EXPECT_TRUE(crushing());
  expectPassesOnce();
}

}  // namespace level116_test
