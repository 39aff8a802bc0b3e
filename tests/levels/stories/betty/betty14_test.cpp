// The goats and the helicopter: each grass taken from its goat angers it;
// both angry, they charge once and a horn tosses Betty up to the helicopter,
// which flies off with her.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "levels/drag_fixture.h"

namespace betty14_test {

using level_test::DragTest;

class Betty14Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty14Test() { open("Betty14"); }
  void away(const char* grass) { drag(grass, at(grass) + engine::Vec2{0, 300}); }
  void back(const char* grass, const char* goat) { drag(grass, at(goat) + engine::Vec2{0, -40}); }
  bool angry(const char* goat) { return sprite(goat) == "emoji:🐏"; }
  bool charging() { return component<engine::Animator>("Canvas/Level").enabled(); }
};

TEST_F(Betty14Test, BothGoatsAngryTheyTossHerUpToTheHelicopterOnce) {
  away("Canvas/Level/Grass1");
  EXPECT_TRUE(angry("Canvas/Level/Goat1"));
  EXPECT_FALSE(angry("Canvas/Level/Goat2"));
  // The second grass eased away until its goat turns angry: the moment the charge counts from.
  lastPoint_ = at("Canvas/Level/Grass2");
  press("Canvas/Level/Grass2");
  while (!angry("Canvas/Level/Goat2")) moveTo(lastPoint_ + engine::Vec2{0, 4}, 1.0f / 60);
  const double second = now();
  release();
  ASSERT_TRUE(runUntil([&] { return charging(); }, 1.5));
  EXPECT_NEAR(now() - second, 1, 0.05) << "the charge starts a second after the second goat turns angry";
  ASSERT_TRUE(runUntil([&] { return object("Canvas/Level/Copter/Tossed").activeInHierarchy(); }, 2));
  EXPECT_FALSE(object("Canvas/Level/betty1").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !charging(); }, 1)) << "the charge switches itself off at its end";
  game.advance(2.6);
  EXPECT_NEAR(anchored("Canvas/Level/Copter").x, anchored("Canvas/Level/CopterGoes").x, 1);
  expectPassesOnce();
}

TEST_F(Betty14Test, OneAngryGoatStaysAngryAndAloneDoesNotCharge) {
  away("Canvas/Level/Grass1");
  back("Canvas/Level/Grass1", "Canvas/Level/Goat1");
  EXPECT_TRUE(angry("Canvas/Level/Goat1")) << "the grass back does not calm it";
  game.advance(3);
  EXPECT_FALSE(charging());
  EXPECT_EQ(passes(), 0);
}

}  // namespace betty14_test
