// Level84 through its scene: the gift dragged onto the child wins, once.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"

namespace level84_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level84Test : public DragTest {
 protected:
  void SetUp() override { open("Family184"); }
};

TEST_F(Level84Test, TheGiftDroppedBesideTheChildDoesNothing) {
  engine::Vec2 beside = at(L + "Kid") + engine::Vec2{0, -400};
  drag(L + "Gift", beside);
  game.advance(1.5);
  EXPECT_TRUE(object(L + "Gift").activeSelf());
  EXPECT_EQ(sprite(L + "Kid"), "emoji:🧒");
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level84Test, TheGiftOnTheChildMakesItHappyAndWinsHalfASecondLater) {
  auto cheer = sound("cheer", 1);
  component<engine::AudioSource>("Canvas/Level").setClip(cheer);
  drag(L + "Gift", L + "Kid");
  EXPECT_FALSE(object(L + "Gift").activeSelf());
  EXPECT_EQ(sprite(L + "Kid"), "emoji:🥳");
  EXPECT_EQ(playing(cheer), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.55);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The gift is gone: a second drag from where it was reaches nothing.
  drag(L + "Gift", L + "Kid");
  game.advance(0.6);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level84_test
