// Tom7 through its scene: the remote sends the sleeping man to the TV and
// back; water poured on the sofa while he is away sends him to its other
// side, off the key, and the key brought to the door lets Tom out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/button_extended.h"
#include "levels/stories/tom/tom_test.h"

namespace tom7_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level";
const std::string Remote = Level + "/Remote", Water = Level + "/Water", Sofa = Level + "/Sofa/sofaTrigger";
const std::string Key = Level + "/Sofa/Key", Door = Level + "/doorTrigger", Man = Level + "/Man/Body";
const std::string Pour = Level + "/WaterFalling";

class Tom7Test : public TomTest {
 protected:
  void SetUp() override {
    snore = sound("tom_snore", 30);
    open("Tom7");
  }
  void pressRemote() {
    tap(Remote);
    game.frames(2);
  }
  bool away() { return (world(Man) - world(Key)).length() > 150; }
  // The key towards the door until it opens; once taken up it hangs under
  // the level, no longer under the sofa.
  bool keyToDoor() {
    const engine::Vec2 door = at(Door);
    lastPoint_ = at(Key);
    press(Key);
    auto open = [&] { return object(Level + "/Doorway").activeSelf(); };
    for (int i = 0; i < 60 && !open(); ++i) moveTo(lastPoint_ + (door - lastPoint_) * 0.1f, 1.0f / 60);
    release();
    return open();
  }
  void expectWinsOnce() {
    EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
    EXPECT_FALSE(object(Level + "/Key").activeSelf());
    expectWinEffectAfter(1.4f);
    expectPassesOnce();
  }
  std::shared_ptr<engine::AudioClip> snore;
};

TEST_F(Tom7Test, WaterOnTheSofaWhileTheManIsAwayFreesTheKey) {
  EXPECT_EQ(playing(snore), 1);
  pressRemote();
  EXPECT_TRUE(object(Level + "/TV/Channel").activeSelf());
  EXPECT_FALSE(component<ButtonExtended>(Remote).interactable);
  EXPECT_EQ(playing(snore), 0);
  game.advance(1);
  ASSERT_TRUE(away());
  const engine::Vec2 home = anchored(Water);
  ASSERT_TRUE(slideUntil(Water, Sofa, [&] { return !object(Water).activeSelf(); }));
  EXPECT_TRUE(object(Pour).activeSelf());
  game.advance(1.1f);
  // Back where it stood, and spent.
  EXPECT_TRUE(object(Water).activeSelf());
  EXPECT_EQ(anchored(Water), home);
  EXPECT_FALSE(dragEnabled(Water));
  // He comes back, finds the sofa wet and moves to its other side.
  game.advance(4);
  EXPECT_TRUE(away());
  EXPECT_EQ(playing(snore), 0);
  EXPECT_FALSE(component<ButtonExtended>(Remote).interactable);
  ASSERT_TRUE(keyToDoor());
  expectWinsOnce();
}

TEST_F(Tom7Test, WithADrySofaHeComesBackAndSleepsOnTheKeyAgain) {
  const engine::Vec3 key = world(Key);
  pressRemote();
  game.advance(2.5f);
  EXPECT_FALSE(object(Level + "/TV/Channel").activeSelf());  // switched off on the way back
  game.advance(2);
  EXPECT_FALSE(away());
  EXPECT_EQ(sprite(Man), "emoji:😴");
  EXPECT_EQ(playing(snore), 1);
  EXPECT_TRUE(component<ButtonExtended>(Remote).interactable);
  // The key cannot be reached under him.
  drag(Key, Door);
  EXPECT_EQ(world(Key), key);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom7Test, WaterOnTheSofaWhileHeSleepsWaitsThereAndPoursWhenHeLeaves) {
  drag(Water, Sofa);
  game.advance(1);
  EXPECT_TRUE(object(Water).activeSelf());
  EXPECT_TRUE(dragEnabled(Water));
  EXPECT_FALSE(object(Pour).activeSelf());
  pressRemote();
  game.frames(3);
  EXPECT_FALSE(object(Water).activeSelf());
  EXPECT_TRUE(object(Pour).activeSelf());
  game.advance(6);
  EXPECT_TRUE(away());
}

TEST_F(Tom7Test, TheKeyWinsWheneverItReachesTheDoor) {
  pressRemote();
  game.advance(1.2f);  // snatched while he stands at the TV
  ASSERT_TRUE(keyToDoor());
  expectWinsOnce();
}

}  // namespace tom7_test
