// Emily7 through its scene: the honey jar lures the bee out and leads it
// over the flower for pollen, then over the three buds, which bloom.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"

namespace emily7_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Honey = Level + "/Honey", Bee = Level + "/Bee", Flower = Level + "/flower";
const engine::Vec2 Centre{540, 960};

class Emily7Test : public DragTest {
 protected:
  void SetUp() override {
    open("Emily7");
    buds = childrenNamed(Level, "bud");
  }
  // The jar dragged to an anchored point; the bee given time to follow.
  void lead(engine::Vec2 to, float seconds = 2.5f) {
    drag(Honey, Centre + to);
    game.advance(seconds);
  }
  template <class T>
  T& budPart(size_t i) {
    T* c = buds.at(i)->getComponent<T>();
    if (!c) throw std::runtime_error("a bud lacks a part");
    return *c;
  }
  bool bloomed(size_t i) { return budPart<engine::Image>(i).sprite() == "emoji:🌼"; }
  bool budOpen(size_t i) { return budPart<engine::Collider2D>(i).enabled(); }
  float beeToJar() { return (anchored(Bee) - anchored(Honey)).length(); }

  std::vector<engine::GameObject*> buds;  // left, middle, right
};

TEST_F(Emily7Test, TheBeeTakesPollenThenBloomsThreeBudsOnce) {
  auto buzz = sound("emily_bee", 5);
  EXPECT_FALSE(object(Bee).activeSelf());
  lead({-200, 300});
  EXPECT_TRUE(object(Bee).activeSelf());
  EXPECT_EQ(playing(buzz), 1);
  EXPECT_FALSE(component<engine::Collider2D>(Flower).enabled()) << "the pollen is taken";
  lead({-345, -211});
  EXPECT_TRUE(bloomed(0));
  EXPECT_FALSE(budOpen(0));
  lead({109, -349});
  EXPECT_TRUE(bloomed(1));
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:👧");
  drag(Honey, Centre + engine::Vec2{388, -19});
  ASSERT_TRUE(runUntil([&] { return bloomed(2); }, 3));
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Led on over the buds again: nothing more.
  lead({-345, -211});
  expectPassesOnce();
}

TEST_F(Emily7Test, TheBeeStaysInWhileTheJarIsNearAndStopsNearIt) {
  lead({300, 250}, 1);  // 50 from the bee
  EXPECT_FALSE(object(Bee).activeSelf());
  lead({300, -220}, 3);
  ASSERT_TRUE(object(Bee).activeSelf());
  const engine::Vec2 stopped = anchored(Bee);
  EXPECT_LT(beeToJar(), 70);
  EXPECT_GT(beeToJar(), 40) << "it stops short of the jar";
  game.advance(1);
  EXPECT_NEAR(anchored(Bee).x, stopped.x, 0.5f);
  EXPECT_NEAR(anchored(Bee).y, stopped.y, 0.5f);
}

TEST_F(Emily7Test, ABudVisitedBeforeThePollenBloomsLater) {
  lead({300, -220});  // over the right bud, no pollen yet
  EXPECT_FALSE(bloomed(2));
  EXPECT_TRUE(budOpen(2));
  lead({-100, 450}, 3);  // back over the flower
  ASSERT_FALSE(component<engine::Collider2D>(Flower).enabled());
  lead({371, -197}, 3);
  EXPECT_TRUE(bloomed(2));
  game.advance(3);
  EXPECT_EQ(passes(), 0) << "one bud of three";
}

}  // namespace emily7_test
