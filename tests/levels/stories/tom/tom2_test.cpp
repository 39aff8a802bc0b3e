// Tom2 through its scene: the meat dragged to hungry Tom is eaten with the
// snap sound, he smiles, and the level passes a second later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "levels/drag_fixture.h"

namespace tom2_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Meat = Level + "/Meat", Tom = Level + "/Tom";

class Tom2Test : public DragTest {
 protected:
  void SetUp() override {
    open("Tom2");
    snap = sound("snap_tom2", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  std::shared_ptr<engine::AudioClip> snap;
};

TEST_F(Tom2Test, MeatAtTomIsEatenAndWinsOnceASecondLater) {
  ASSERT_TRUE(slideUntil(Meat, Tom, [&] { return !object(Meat).activeSelf(); }));
  EXPECT_EQ(sprite(Tom), "emoji:😻");
  EXPECT_EQ(playing(snap), 1);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Tom2Test, MeatDroppedBesideTomComesBackAndWinsNothing) {
  const engine::Vec3 home = world(Meat);
  drag(Meat, at(Tom) + engine::Vec2{0, 500});
  game.advance(1);
  EXPECT_NEAR(world(Meat).x, home.x, 0.5f);
  EXPECT_NEAR(world(Meat).y, home.y, 0.5f);
  EXPECT_EQ(sprite(Tom), "emoji:😿");
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(correct().empty());
}

}  // namespace tom2_test
