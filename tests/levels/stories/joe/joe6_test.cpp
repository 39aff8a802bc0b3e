// Joe6 through its scene: shot while the cursor is on the green, the arrow
// hits the stage's zombie; three hits win. A shot beside the green flies off
// and comes back, and the stage stays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe6.h"

namespace joe6_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Cursor = Level + "/Bar/Cursor", Shoot = Level + "/Shoot";

class Joe6Test : public DragTest {
 protected:
  void SetUp() override { open("Joe6"); }
  Joe6& level() { return component<Joe6>(Level); }
  float cursorX() { return anchored(Cursor).x; }
  // Taps the button once the cursor is where it wants: on the middle of the
  // green, or well off it.
  void shoot(bool onGreen) {
    const float green = level().greenBarMax[static_cast<size_t>(level().curStage)];
    ASSERT_TRUE(runUntil(
        [&] {
          const float x = std::abs(cursorX());
          return onGreen ? x <= 10 : (x > green + 60 && x < level().cursorMax - 60);
        },
        5));
    tap(Shoot);
    game.frames(1);
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Joe6Test, ThreeHitsOnTheGreenWinOnce) {
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    const std::string zombie = Level + "/Zombie" + std::to_string(stage + 1);
    shoot(true);
    EXPECT_TRUE(level().isReloading);
    EXPECT_FALSE(interactable(Shoot));
    if (stage == 2) {
      const float stopped = cursorX();
      game.frames(5);
      EXPECT_EQ(cursorX(), stopped) << "the last good shot stops the cursor at once";
    }
    ASSERT_TRUE(runUntil([&] { return !shown(zombie); }, 2));
    EXPECT_EQ(level().curStage, stage + 1);
    EXPECT_FALSE(level().isReloading);
    if (stage < 2) {
      EXPECT_TRUE(interactable(Shoot));
      EXPECT_FALSE(shown(Level + "/Bar/Green" + std::to_string(stage + 1)));
      EXPECT_TRUE(shown(Level + "/Bar/Green" + std::to_string(stage + 2)));
    }
  }
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  tap(Shoot);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe6Test, AShotBesideTheGreenFliesOffComesBackAndTheStageStays) {
  const engine::Vec2 start = anchored(Level + "/ArrowOff");
  shoot(false);
  EXPECT_TRUE(shown(Level + "/JoeOff"));
  game.frames(3);
  EXPECT_NE(anchored(Level + "/ArrowOff").y, start.y);
  EXPECT_FALSE(interactable(Shoot));
  ASSERT_TRUE(runUntil([&] { return interactable(Shoot); }, 2));
  EXPECT_EQ(anchored(Level + "/ArrowOff").y, start.y);
  EXPECT_EQ(level().curStage, 0);
  EXPECT_TRUE(shown(Level + "/Zombie1"));
  EXPECT_TRUE(wrong().empty());
  // The next shot on the green still hits.
  shoot(true);
  ASSERT_TRUE(runUntil([&] { return !shown(Level + "/Zombie1"); }, 2));
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Joe6Test, TheEdgesOfTheGreenAndOfTheBar) {
  struct Case {
    float x, dir;
    bool inRange;
    float dirAfter;
  };
  const Case kCases[] = {
      {90, 1, true, 1},    {-90, 1, true, 1},     {90.5f, 1, false, 1},   {-90.5f, -1, false, -1},
      {277, 1, false, 1},  {277.5f, 1, false, -1}, {-277, -1, false, -1}, {-277.5f, -1, false, 1},
  };
  level().cursorSpeed[0] = 0;  // the cursor holds still where it is put
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    object(Cursor).transform().setAnchoredPosition({c.x, 0});
    level().cursorDir = c.dir;
    game.frames(1);
    EXPECT_EQ(level().isInRange, c.inRange);
    EXPECT_EQ(level().cursorDir, c.dirAfter);
    EXPECT_EQ(shown(Level + "/JoeAiming"), c.inRange);
  }
}

}  // namespace joe6_test
