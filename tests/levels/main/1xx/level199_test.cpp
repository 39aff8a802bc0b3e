// Level199 through its scene: the uncle switches between the normal and the
// ghost view; a jar standing under a ghost when the view changes sucks it in
// and closes, and four caught ghosts win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level199.h"
#include "levels/drag_fixture.h"

namespace level199_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Uncle = L + "Uncle";
const std::string View = L + "GhostView";
const char* kOpen = "emoji:🏺";
const char* kClosed = "emoji:🫙";

std::string ghost(int n) { return L + "Ghost" + std::to_string(n); }
std::string jar(int n) { return L + "Jar" + std::to_string(n); }

class Level199Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness299"); }
  Level199& level() { return component<Level199>("Canvas/Level"); }
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
  void pressUncle() {
    tap(Uncle);
    game.frames(1);
  }
  void jarUnder(int j, int g) { drag(jar(j), ghost(g)); }
  void dragFrom(engine::Vec2 from, engine::Vec2 to) {
    lastPoint_ = from;
    game.input().touchDown(0, from);
    game.frames(1);
    moveTo(to);
    release();
  }
  bool closed(int j) { return sprite(jar(j)) == kClosed; }
};

TEST_F(Level199Test, TheUncleSwitchesToTheGhostViewAndBackTakingASecondEachWay) {
  auto* haunt = object("Canvas/Level").getComponent<engine::AudioSource>();
  ASSERT_NE(haunt, nullptr);
  haunt->setClip(sound("haunt", 5));
  EXPECT_EQ(level().touches.size(), 4u);
  EXPECT_FLOAT_EQ(alpha(ghost(1)), 0);
  EXPECT_FLOAT_EQ(alpha(View), 0);

  pressUncle();
  EXPECT_TRUE(level().isGhostState);
  EXPECT_FALSE(interactable(Uncle));
  EXPECT_TRUE(haunt->isPlaying());
  for (int j = 1; j <= 4; ++j) EXPECT_FALSE(dragEnabled(jar(j)));
  // A press during the change does nothing.
  game.advance(0.5);
  pressUncle();
  EXPECT_TRUE(level().isGhostState);
  game.advance(0.55);
  EXPECT_TRUE(interactable(Uncle));
  EXPECT_FLOAT_EQ(alpha(View), 1);
  for (int n = 1; n <= 4; ++n) EXPECT_FLOAT_EQ(alpha(ghost(n)), 1);
  for (int j = 1; j <= 4; ++j) EXPECT_FLOAT_EQ(alpha(jar(j)), 0);

  // The jars stay where they are in the ghost view.
  const engine::Vec2 start = anchored(jar(1));
  drag(jar(1), ghost(1));
  EXPECT_EQ(anchored(jar(1)).x, start.x);
  EXPECT_EQ(anchored(jar(1)).y, start.y);

  pressUncle();
  EXPECT_FALSE(level().isGhostState);
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(dragEnabled(jar(j)));
  game.advance(1.05);
  EXPECT_TRUE(interactable(Uncle));
  EXPECT_FLOAT_EQ(alpha(View), 0);
  EXPECT_FLOAT_EQ(alpha(ghost(1)), 0);
  EXPECT_FLOAT_EQ(alpha(jar(1)), 1);
  EXPECT_EQ(level().count, 0);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level199Test, GhostsBobTwentyFiveUnitsUpAndDown) {
  const float y0 = anchored(ghost(2)).y;
  float low = y0, high = y0;
  for (int i = 0; i < 4 * 60; ++i) {
    game.frames(1);
    low = std::min(low, anchored(ghost(2)).y);
    high = std::max(high, anchored(ghost(2)).y);
  }
  EXPECT_NEAR(low, y0, 0.01f);
  EXPECT_NEAR(high, y0 + 25, 0.5f);
}

// A jar left under a ghost catches it half a second after the next change,
// into the ghost view or out of it.
struct ChangeCase {
  const char* name;
  bool intoGhostView;
};

class Level199Change : public Level199Test, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Level199Change, AJarUnderAGhostCatchesItHalfASecondLater) {
  auto gulp = sound("catch", 0.3);
  level().catchSound.name = "catch";
  if (GetParam().intoGhostView) {
    jarUnder(1, 1);
    pressUncle();
  } else {
    pressUncle();
    game.advance(1.1);
    pressUncle();
    // Back in the normal view the jar moves at once; it reaches the ghost
    // before the check.
    lastPoint_ = at(jar(1));
    press(jar(1));
    moveTo(at(ghost(1)), 0.2f);
    release();
  }
  ASSERT_EQ(level().touches[0].get(), &object(ghost(1)));
  EXPECT_EQ(object(ghost(1)).transform().localScale().x, 1);
  while (object(ghost(1)).transform().localScale().x == 1 && game.ctx().time().time < 10) game.frames(1);
  EXPECT_EQ(playing(gulp), 1);
  EXPECT_FALSE(closed(1));
  game.advance(0.55);
  // In the jar's mouth, gone to nothing; the jar closed at its own size.
  const engine::Vec3 g = object(ghost(1)).transform().position();
  const engine::Vec3 mouth = object(jar(1) + "/Mouth").transform().position();
  EXPECT_NEAR(g.x, mouth.x, 0.5f);
  EXPECT_NEAR(g.y, mouth.y, 0.5f);
  EXPECT_FLOAT_EQ(object(ghost(1)).transform().localScale().x, 0);
  EXPECT_TRUE(closed(1));
  EXPECT_EQ(object(jar(1)).transform().rect().size(), component<engine::Image>(jar(1)).nativeSize());
  EXPECT_EQ(level().count, 1);
  for (int j = 2; j <= 4; ++j) EXPECT_FALSE(closed(j));
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, Level199Change,
                         ::testing::Values(ChangeCase{"IntoTheGhostView", true}, ChangeCase{"BackToNormal", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level199Test, AClosedJarCatchesNothingMoreAndTwoJarsShareNoGhost) {
  jarUnder(1, 1);
  // The second jar beside the first, both touching the ghost.
  drag(jar(2), at(ghost(1)) + engine::Vec2{60, 0});
  pressUncle();
  game.advance(1.1);
  // Both stood under the first ghost: one catches it.
  EXPECT_EQ(level().count, 1);
  EXPECT_TRUE(closed(1));
  EXPECT_EQ(sprite(jar(2)), kOpen);
  pressUncle();
  game.advance(1.1);
  // The closed jar under the next ghost leaves it be. (Pressed where the
  // second jar does not cover it.)
  dragFrom(at(jar(1)) - engine::Vec2{60, 0}, at(ghost(2)));
  pressUncle();
  game.advance(1.1);
  EXPECT_EQ(level().count, 1);
  EXPECT_EQ(object(ghost(2)).transform().localScale().x, 1);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level199Test, TheFourthCatchWinsAtOnceAndOnlyOnce) {
  for (int n : {3, 4, 1, 2}) jarUnder(n, n);
  pressUncle();
  while (level().count < 4 && game.ctx().time().time < 10) game.frames(1);
  EXPECT_EQ(level().count, 4);
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(closed(j));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // More view changes add nothing.
  game.advance(0.5);
  pressUncle();
  game.advance(1.1);
  EXPECT_EQ(level().count, 4);
  expectPassesOnce();
}

}  // namespace level199_test
