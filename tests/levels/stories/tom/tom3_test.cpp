// Tom3 through its scene: the remote turns the man to the TV for two
// seconds; the fish brought to the cat meanwhile wins, else he turns angry
// and the fish slides back to its start.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"

namespace tom3_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Fish = Level + "/Fish", Cat = Level + "/Cat", Remote = Level + "/Remote";
const std::string Man = Level + "/Man/";

class Tom3Test : public DragTest {
 protected:
  void SetUp() override { open("Tom3"); }
  void pressRemote() {
    tap(Remote);
    game.frames(2);
  }
  bool remoteOn() { return component<ButtonExtended>(Remote).interactable; }
  bool fishEaten() { return !object(Fish).activeSelf(); }
  std::string head() {
    for (const char* h : {"Happy", "Distracted", "Angry"})
      if (object(Man + h).activeSelf()) return h;
    return "";
  }
};

TEST_F(Tom3Test, FishBroughtWhileTheManWatchesWinsOnce) {
  pressRemote();
  EXPECT_EQ(head(), "Distracted");
  EXPECT_TRUE(object(Level + "/TV/Channel").activeSelf());
  ASSERT_TRUE(slideUntil(Fish, Cat, [&] { return fishEaten(); }));
  EXPECT_FALSE(object(Remote).activeSelf());
  EXPECT_EQ(sprite(Cat), "emoji:😻");
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Tom3Test, FishWithoutTheRemoteAngersTheManAndSlidesBack) {
  const engine::Vec3 home = world(Fish);
  ASSERT_TRUE(slideUntil(Fish, Cat, [&] { return head() == "Angry"; }));
  EXPECT_FALSE(dragEnabled(Fish));
  game.advance(1.1f);
  EXPECT_EQ(head(), "Happy");
  EXPECT_NEAR(world(Fish).x, home.x, 0.5f);
  EXPECT_NEAR(world(Fish).y, home.y, 0.5f);
  EXPECT_TRUE(dragEnabled(Fish));
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(Cat), "emoji:😿");
  // Then the level is as at the start: the remote and the fish win.
  pressRemote();
  ASSERT_TRUE(slideUntil(Fish, Cat, [&] { return fishEaten(); }));
  expectPassesOnce();
}

TEST_F(Tom3Test, TheWindowClosesAfterTwoSecondsAndAPressMeanwhileDoesNothing) {
  pressRemote();
  game.advance(1);
  EXPECT_FALSE(remoteOn());
  pressRemote();  // the window is not renewed
  game.advance(1.05f);
  EXPECT_EQ(head(), "Happy");
  EXPECT_FALSE(object(Level + "/TV/Channel").activeSelf());
  EXPECT_TRUE(remoteOn());
  ASSERT_TRUE(slideUntil(Fish, Cat, [&] { return head() == "Angry"; }));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace tom3_test
