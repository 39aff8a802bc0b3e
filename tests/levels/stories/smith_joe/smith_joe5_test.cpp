// The first brick on the first henchman brings the second, who wins once when the brick lands on his bare head; a
// brick that misses falls to the ground and can be used again, and the helmet comes off only once.
#include <gtest/gtest.h>

#include <functional>

#include "core/components/draggable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe5.h"

namespace smith_joe5_test {

using level_test::DragTest;

// Drives the level through its scene with drags and taps, reading the component only for its flags
// and ground height. The helpers named in the using lines are made public because the lambdas of
// the miss table reach them through a SmithJoe5Test reference, where protected access from a
// test's derived class is refused.
class SmithJoe5Test : public DragTest {
 protected:
  void SetUp() override {
    // The clip is set up before the scene is opened and kept, so that a test can later count how
    // often this very clip is playing.
    helmetOff = sound("smith_joe5_helmet_off", 5);
    open("SmithJoe5");
  }

 public:
  std::shared_ptr<engine::AudioClip> helmetOff;
  using DragTest::anchored;
  using DragTest::drag;
  using DragTest::runUntil;
  SmithJoe5& level() { return component<SmithJoe5>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Waits for the dizzy face instead of expecting it at once, as the brick needs time to land. A
  // failed ASSERT in a helper returns from the helper only, so the test body still runs on.
  void firstHit() {
    drag("Canvas/Level/Brick1", "Canvas/Level/brickTrig1");
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/BadGuy1/Dizzy"); }, 2));
  }
  // The second henchman comes once the first is down and stands at his place.
  void secondStands() {
    // His brick zone is inactive while he walks, so its appearing marks the end of the walk. Six
    // seconds leave room for the 3 s before he comes and for the way in.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/BadGuy2/brickTrig2"); }, 6));
  }
  void dropOnSecond() { drag("Canvas/Level/Brick2", "Canvas/Level/BadGuy2/brickTrig2"); }
};

TEST_F(SmithJoe5Test, TheSecondBrickOnTheBareHeadWinsOnce) {
  EXPECT_FALSE(shown("Canvas/Level/BadGuy2"));
  EXPECT_FALSE(dragEnabled("Canvas/Level/Brick2"));
  firstHit();
  EXPECT_FALSE(shown("Canvas/Level/BadGuy1/Angry"));
  // Half a second short of the 3 s delay, so he must still be hidden.
  game.advance(2.5);
  EXPECT_FALSE(shown("Canvas/Level/BadGuy2")) << "he comes 3 s after the hit";
  secondStands();
  EXPECT_TRUE(dragEnabled("Canvas/Level/Brick2"));
  tap("Canvas/Level/BadGuy2/Helmet");
  game.frames(1);
  EXPECT_TRUE(level().isKaskDropped);
  dropOnSecond();
  // The level is over as soon as the brick is dropped, while the pass itself is counted later.
  EXPECT_TRUE(level().over);
  EXPECT_GT(runUntilPassed(8), 0);
  EXPECT_TRUE(shown("Canvas/Level/BadGuy2/Dizzy"));
  EXPECT_TRUE(shown("Canvas/Level/SmithGlad"));
  EXPECT_FALSE(shown("Canvas/Level/Smith"));
  // The same winning drop is repeated after the pass, and the 6 s that follow give a second pass
  // time to show up.
  drag("Canvas/Level/Brick2", "Canvas/Level/BadGuy2/brickTrig2");
  game.advance(6);
  EXPECT_EQ(passes(), 1);
}

TEST_F(SmithJoe5Test, TheHelmetKnockedOffWhileHeWalksInCounts) {
  firstHit();
  // Being active is not enough, as he may still be at the start of his way; x falls while he walks
  // in, and below 500 he is well on it.
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/BadGuy2") && anchored("Canvas/Level/BadGuy2").x < 500; }, 5));
  ASSERT_FALSE(shown("Canvas/Level/BadGuy2/brickTrig2")) << "still walking";
  tap("Canvas/Level/BadGuy2/Helmet");
  game.frames(1);
  EXPECT_TRUE(level().isKaskDropped);
  secondStands();
  dropOnSecond();
  EXPECT_GT(runUntilPassed(8), 0);
  EXPECT_EQ(passes(), 1);
}

// One throw that must not count. The order matters: before runs first and releaseAt is asked
// afterwards, since the second henchman's zone has its final position only once he stands.
struct MissCase {
  const char* name;
  std::function<void(SmithJoe5Test&)> before;  // what is done first
  const char* brick;
  std::function<engine::Vec2(SmithJoe5Test&)> releaseAt;  // anchored in the level
  // True where the release point is above the ground; a brick let go at ground height or lower
  // stays where it is.
  bool falls;
  const char* awake;  // the face that stays
};

TEST_F(SmithJoe5Test, ABrickThatMissesFallsToTheGroundAndCanBeUsedAgain) {
  // The ground height is the default value of a level built on its own, so it can be had before
  // any scene of the table is loaded.
  const float ground = SmithJoe5{}.fallPos;
  const MissCase kCases[] = {
      {"FirstInTheAir", [](SmithJoe5Test&) {}, "Canvas/Level/Brick1",
       [](SmithJoe5Test&) { return engine::Vec2{300, 100}; }, true, "Canvas/Level/BadGuy1/Angry"},
      {"FirstOnTheGround", [](SmithJoe5Test&) {}, "Canvas/Level/Brick1",
       [ground](SmithJoe5Test&) { return engine::Vec2{350, ground - 100}; }, false, "Canvas/Level/BadGuy1/Angry"},
      {"FirstExactlyOnTheGround", [](SmithJoe5Test&) {}, "Canvas/Level/Brick1",
       [ground](SmithJoe5Test&) { return engine::Vec2{350, ground}; }, false, "Canvas/Level/BadGuy1/Angry"},
      {"SecondOnTheHelmetedHead",
       [](SmithJoe5Test& t) {
         t.firstHit();
         t.secondStands();
       },
       "Canvas/Level/Brick2", [](SmithJoe5Test& t) { return t.anchored("Canvas/Level/BadGuy2/brickTrig2"); }, true,
       "Canvas/Level/BadGuy2/Angry"},
  };
  for (const MissCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe5");
    game.frames(1);
    c.before(*this);
    const std::string path = c.brick;
    engine::Vec2 to = c.releaseAt(*this);
    // Looked up again in each case, because loading the scene replaces the objects of the case
    // before.
    engine::Transform& brick = object(path).transform();
    // The target is an anchored position but drag wants a screen point, so the anchored difference
    // is added to where the brick is now. A brick at anchored x 100 bound for 300 is dragged 200
    // to the right.
    drag(path, at(path) + (to - brick.anchoredPosition()));
    // Read back after the release, so the checks below compare with the place the brick really
    // had.
    const engine::Vec2 letGo = brick.anchoredPosition();
    if (c.falls) {
      EXPECT_FALSE(dragEnabled(path)) << "not while it falls";
      game.advance(1.2);
      EXPECT_NEAR(brick.anchoredPosition().y, ground, 0.5f);
      // An unchanged x shows that the brick drops straight down from where it was let go.
      EXPECT_NEAR(brick.anchoredPosition().x, letGo.x, 0.5f);
    } else {
      // Waits as long as a fall is given above, so a brick that wrongly started to fall would have
      // left its place by now.
      game.advance(1.2);
      EXPECT_NEAR(brick.anchoredPosition().y, letGo.y, 0.5f);
    }
    EXPECT_TRUE(dragEnabled(path));
    EXPECT_FALSE(level().over);
    EXPECT_TRUE(shown(c.awake));
    EXPECT_EQ(passes(), 0);
  }
}

TEST_F(SmithJoe5Test, TheHelmetComesOffOnce) {
  firstHit();
  secondStands();
  tap("Canvas/Level/BadGuy2/Helmet");
  game.advance(1.2);
  // Knocked off, it lies on the ground beside him, no longer his.
  const engine::Vec2 landed = anchored("Canvas/Level/Helmet");
  // The helmet comes to rest 80 below the height at which bricks stop.
  EXPECT_NEAR(landed.y, level().fallPos - 80, 0.5f);
  EXPECT_EQ(playing(helmetOff), 1);
  // The helmet now hangs directly under the level, hence the new path; a second tap must neither
  // move it nor play the clip again.
  tap("Canvas/Level/Helmet");
  game.advance(1.2);
  EXPECT_NEAR(anchored("Canvas/Level/Helmet").x, landed.x, 0.5f);
  EXPECT_NEAR(anchored("Canvas/Level/Helmet").y, landed.y, 0.5f);
  EXPECT_EQ(playing(helmetOff), 1);
}

TEST_F(SmithJoe5Test, TheSecondLooksAboutUntilHeIsDown) {
  firstHit();
  secondStands();
  auto facing = [&] { return object("Canvas/Level/BadGuy2").transform().localScale().x; };
  const float first = facing();
  // Turning is a change of sign in the x scale, which is exact in floating point, so == is enough.
  // The 2.1 s are the 2 s interval and a small margin.
  ASSERT_TRUE(runUntil([&] { return facing() == -first; }, 2.1)) << "he turns within 2 s";
  ASSERT_TRUE(runUntil([&] { return facing() == first; }, 2.1)) << "and back";
  tap("Canvas/Level/BadGuy2/Helmet");
  game.frames(1);
  dropOnSecond();
  // Whichever way he happens to face when hit is the reference. The 3 s afterwards are longer than
  // one interval, so a turn still running would show.
  const float down = facing();
  game.advance(3);
  EXPECT_EQ(facing(), down);
}

}  // namespace smith_joe5_test
