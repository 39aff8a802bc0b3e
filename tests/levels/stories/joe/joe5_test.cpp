// Joe5 through its scene: Joe's arrow flies to the wall and comes back; with
// the barrel in its path the barrel blows up, the wall breaks and the vampire
// falls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "levels/drag_fixture.h"

namespace joe5_test {

using level_test::DragTest;

// Taps Joe to shoot and tells the outcome from the blast object, the sprites and the arrow's
// position. Whether the barrel lies in its zone at the shot decides between the two endings: a
// blast that wins two seconds later, or an arrow that returns to rest and can be shot again.
const std::string Level = "Canvas/Level";
const std::string Joe = Level + "/Joe", Arrow = Level + "/Arrow", Barrel = Level + "/barrel", Zone = Level + "/barrelTrig";
const std::string Blast = Level + "/Blast", Wall = Level + "/Wall", Vampire = Level + "/Vampire";

class Joe5Test : public DragTest {
 protected:
  void SetUp() override {
    shot = sound("joe5_shot", 0.3);
    open("Joe5");
  }
  void shoot() {
    tap(Joe);
    game.frames(2);
  }
  bool blown() { return object(Blast).activeSelf(); }
  std::shared_ptr<engine::AudioClip> shot;
};

TEST_F(Joe5Test, TheArrowThroughTheBarrelBlowsTheWallDownAndWinsOnce) {
  drag(Barrel, Zone);
  shoot();
  ASSERT_TRUE(runUntil([&] { return blown(); }, 1.2));
  EXPECT_FALSE(object(Arrow).activeSelf());
  EXPECT_FALSE(dragEnabled(Barrel));
  EXPECT_EQ(sprite(Wall), "emoji:🪨");
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  EXPECT_TRUE(component<engine::Animator>(Vampire).enabled());
  const double blastAt = now();
  shoot();  // after the win: nothing flies
  EXPECT_EQ(playing(shot), 0);
  runTo(blastAt, 1.9);
  EXPECT_TRUE(correct().empty());
  runTo(blastAt, 2.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // A quarter turn clockwise: -90 degrees reads as 270 on the 0 to 360 scale.
  EXPECT_NEAR(object(Vampire).transform().localEulerAngles().z, 270, 1) << "the vampire has fallen";
  expectPassesOnce();
}

TEST_F(Joe5Test, AShotWithoutTheBarrelHitsTheWallAndComesBack) {
  const engine::Vec2 rest = anchored(Arrow);
  shoot();
  EXPECT_EQ(playing(shot), 1);
  game.advance(0.5f);
  const engine::Vec2 midway = anchored(Arrow);
  EXPECT_GT(midway.x, rest.x + 100);
  // Half a second in, the arrow is still on its way out. A restart would put it back near its rest
  // position, so an x beyond midway proves that the second tap changed nothing.
  shoot();  // during the flight: ignored
  EXPECT_GT(anchored(Arrow).x, midway.x) << "the arrow flies on, not restarted";
  game.advance(0.6f);
  EXPECT_NEAR(anchored(Arrow).x, rest.x, 0.5f);
  EXPECT_FALSE(blown());
  EXPECT_EQ(sprite(Wall), "emoji:🧱");
  // The next shot flies again.
  shoot();
  game.advance(0.5f);
  EXPECT_GT(anchored(Arrow).x, rest.x + 100);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Joe5Test, TheBarrelTakenOutOfThePathBeforeTheShotDoesNotBlow) {
  drag(Barrel, Zone);
  // The barrel has been in the zone and is then taken 420 units below it, so the level must go by
  // where the barrel is at the shot, not by its having been there once.
  drag(Barrel, at(Zone) + engine::Vec2{0, -420});
  shoot();
  game.advance(1.5f);
  EXPECT_FALSE(blown());
  EXPECT_TRUE(dragEnabled(Barrel));
}

}  // namespace joe5_test
