// Virus4 through its scene: the sick man dragged into the hut is shut in,
// and the hut taken away within two seconds keeps him there and wins; left
// in place he comes out again. Reaching the family shows the wrong effect
// and puts the level back in place, where it can be won.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus4.h"

namespace virus4_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Sick = Level + "/Sick", Hut = Level + "/Hut", Garden = Level + "/Garden", Family = Level + "/Family";

class Virus4Test : public DragTest {
 public:
  Virus4Test() {
    cough = sound("virus4_cough", 10);
    door = sound("virus4_door", 1);
    open("Virus4");
    snap = sound("snap_virus4", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
    sickHome = level().sickStartPos;
    hutHome = level().doorStartPos;
  }
  Virus4& level() { return component<Virus4>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void shutIn() {
    drag(Sick, Hut);
    ASSERT_FALSE(shown(Sick));
  }
  // The hut moved by distance units from its place, straight down.
  void moveHut(float distance) { drag(Hut, at(Hut) + engine::Vec2{0, -distance}); }
  // On the garden's upper edge, clear of the hut.
  void ontoTheGardenOnly() { drag(Sick, at(Garden) + engine::Vec2{0, 240}); }
  // Out of the garden to the top left, far from the hut and above the family.
  void away() { drag(Sick, engine::Vec2{240, 1360}); }
  // The first contact used up on the garden, and the man taken away again.
  void useTheFirstContact() {
    ontoTheGardenOnly();
    away();
  }
  // He walks on at once, a frame's step at most.
  void expectBackAtTheStart() {
    ASSERT_TRUE(runUntil([&] { return shown(Sick); }, 3));
    EXPECT_NEAR(anchored(Sick).x, sickHome.x, 2);
    EXPECT_NEAR(anchored(Sick).y, sickHome.y, 2);
    EXPECT_EQ(sprite(Hut), "emoji:🛖");
  }
  std::shared_ptr<engine::AudioClip> cough, door, snap;
  engine::Vec2 sickHome, hutHome;
};

TEST_F(Virus4Test, ShutInAndTheHutTakenAwayWinsOnce) {
  shutIn();
  EXPECT_EQ(sprite(Hut), "emoji:🏠");
  EXPECT_EQ(playing(snap), 1);
  EXPECT_FALSE(dragEnabled(Sick));
  EXPECT_TRUE(dragEnabled(Hut));
  moveHut(300);
  game.advance(Virus4::kShutFor + Virus4::kWinAfter - 0.6f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_FALSE(shown(Sick));
  moveHut(200);  // moving the hut on wins nothing more
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Virus4Test, AHutLeftWithinReachLetsHimOutAgain) {
  struct Case {
    const char* name;
    float moved;
  };
  const Case kCases[] = {{"LeftInPlace", 0}, {"MovedOnlyForty", 40}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus4");
    game.frames(1);
    shutIn();
    const double in = now();
    if (c.moved > 0) moveHut(c.moved);
    runTo(in, Virus4::kShutFor - 0.1f);
    EXPECT_FALSE(shown(Sick));
    expectBackAtTheStart();
    EXPECT_TRUE(dragEnabled(Sick));
    EXPECT_FALSE(dragEnabled(Hut));
    EXPECT_EQ(playing(door), 1);
    EXPECT_EQ(playing(cough), 1);
    game.advance(2);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
  }
  // He can be shut in again, and this time the hut goes.
  shutIn();
  moveHut(300);
  expectPassesOnce();
}

TEST_F(Virus4Test, TheFirstContactAfterTheStartOnlyCounts) {
  ontoTheGardenOnly();
  EXPECT_TRUE(level().firstTouch);
  EXPECT_TRUE(shown(Sick));
  away();
  EXPECT_TRUE(shown(Sick));
  ontoTheGardenOnly();
  EXPECT_FALSE(shown(Sick));
  EXPECT_EQ(sprite(Hut), "emoji:🏠");
}

TEST_F(Virus4Test, HeldHeNeitherWalksNorArrivesAndLetGoAtTheFamilyHeDoes) {
  lastPoint_ = at(Sick);
  press(Sick);
  const engine::Vec2 held = anchored(Sick);
  game.advance(1);
  EXPECT_NEAR(anchored(Sick).x, held.x, 0.5f);
  EXPECT_NEAR(anchored(Sick).y, held.y, 0.5f);
  moveTo(at(Family));
  game.advance(1);
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(level().over);
  release();
  EXPECT_TRUE(level().over);
  EXPECT_EQ(wrong().size(), 1u);
}

TEST_F(Virus4Test, ReachingTheFamilyFailsOnceThenAllIsBackInPlaceAndWinnable) {
  useTheFirstContact();
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 12));
  EXPECT_TRUE(level().over);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  game.advance(0.5f);
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 5));
  game.frames(1);
  EXPECT_FALSE(level().over);
  expectBackAtTheStart();
  EXPECT_NEAR(anchored(Hut).x, hutHome.x, 0.5f);
  EXPECT_EQ(playing(cough), 1);
  EXPECT_TRUE(level().firstTouch);  // kept: the garden alone now shuts him in
  ontoTheGardenOnly();
  EXPECT_FALSE(shown(Sick));
  moveHut(300);
  expectPassesOnce();
}

}  // namespace virus4_test
