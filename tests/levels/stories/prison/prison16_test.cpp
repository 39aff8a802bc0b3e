// The stack of boxes: four in one stack touch in three places, each counted by both boxes; with the gift box on its
// cross the rope works. Boxes stand still until first grabbed and fall under physics after.
#include <gtest/gtest.h>

#include <memory>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "engine/physics/rigidbody_2d.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison16_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison16Test : public PrisonTest {
 public:
  void SetUp() override {
    open("Prison16");
    snap = sound("snap16", 0.1);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  void stack(const std::string& box, int level) {
    drag(L + box, L + "Drop" + std::to_string(level));
    game.advance(1);  // it falls and settles
  }
  bool ropeOn() { return component<ButtonExtended>(L + "Rope").interactable; }
  std::shared_ptr<engine::AudioClip> snap;
};

TEST_F(Prison16Test, FourBoxesInOneStackWithTheGiftOnTopLetTheRopeBePulled) {
  EXPECT_TRUE(component<engine::Rigidbody2D>(L + "box2").isKinematic()) << "still until grabbed";
  stack("box2", 1);
  EXPECT_FALSE(component<engine::Rigidbody2D>(L + "box2").isKinematic());
  stack("box3", 2);
  EXPECT_FALSE(ropeOn());
  stack("boxMarked", 3);
  EXPECT_TRUE(ropeOn());
  tap(L + "Rope");
  game.frames(2);
  EXPECT_TRUE(shown(L + "Ladder"));
  EXPECT_TRUE(shown(L + "Andy/Glad"));
  expectPassesOnce();
}

TEST_F(Prison16Test, ABoxLandingOnAnotherSnaps) {
  drag(L + "box2", L + "Drop1");
  EXPECT_TRUE(runUntil([&] { return playing(snap) > 0; }, 1)) << "it lands on box1";
}

TEST_F(Prison16Test, TakingABoxOffTheStackSwitchesTheRopeOff) {
  stack("box2", 1);
  stack("box3", 2);
  stack("boxMarked", 3);
  ASSERT_TRUE(ropeOn());
  drag(L + "boxMarked", L + "Andy");  // off the stack, down to the floor
  game.advance(1.5);
  EXPECT_FALSE(ropeOn());
  EXPECT_EQ(passes(), 0);
}

}  // namespace prison16_test
