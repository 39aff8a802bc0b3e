// Emily17 through its scene: the rabbit's hole pushed onto the rocks, then
// three carrots into the basket; a carrot put in with the hole open brings
// the rabbit out to eat it, Emily cries and the level reloads.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/emily/reload_fixture.h"

namespace emily17_test {

using emily_test::ReloadTest;

const std::string Level = "Canvas/Level";
const std::string Hole = Level + "/Hole", Rocks = Level + "/rocks", Basket = Level + "/basketFront";
const std::string Rabbit = Level + "/Rabbit", Face = Level + "/Emily", XPos = Level + "/XPos";
std::string carrot(int i) { return Level + "/Carrot" + std::to_string(i + 1); }
std::string placed(int i) { return Level + "/Placed" + std::to_string(i + 1); }

class Emily17Test : public ReloadTest {
 protected:
  void SetUp() override { open("Emily17"); }
  void blockHole() {
    drag(Hole, Rocks);
    game.frames(1);
  }
  void put(int i) {
    drag(carrot(i), Basket);
    game.frames(1);
  }
  int shown() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += object(placed(i)).activeSelf();
    return n;
  }
};

TEST_F(Emily17Test, TheHoleOnTheRocksAndThreeCarrotsWinOnce) {
  blockHole();
  EXPECT_NEAR(world(Hole).x, world(Level + "/HoleTarget").x, 0.01f);
  EXPECT_NEAR(world(Hole).y, world(Level + "/HoleTarget").y, 0.01f);
  const engine::Vec3 settled = world(Hole);
  drag(Hole, Basket);
  EXPECT_NEAR(world(Hole).x, settled.x, 0.01f) << "the hole stays on the rocks";
  put(0);
  // The carrot picked up is drawn above all but the basket's front.
  const engine::Transform& level = object(Level).transform();
  EXPECT_EQ(level.child(level.childCount() - 2), &object(carrot(0)).transform());
  put(1);
  EXPECT_FALSE(object(carrot(1)).activeSelf());
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(sprite(Face), "emoji:🙂");
  ASSERT_TRUE(slideUntil(carrot(2), Basket, [&] { return shown() == 3; }));
  EXPECT_EQ(sprite(Face), "emoji:😄");
  EXPECT_FALSE(object(Rabbit).activeSelf());
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty()) << "a second passes first";
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(XPos), object(Level));
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(loads, 0);
  expectPassesOnce();
}

TEST_F(Emily17Test, FewerThanThreeCarrotsWithTheHoleBlockedWait) {
  blockHole();
  put(0);
  put(1);
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(object(Rabbit).activeSelf());
  EXPECT_EQ(shown(), 2);
}

// With the hole open the first carrot in sends the rabbit, once: whatever
// follows during its run (more carrots, even the hole blocked and the third
// carrot) neither wins nor sends it again.
struct OpenHoleCase {
  const char* name;
  int carrots;
  bool blockDuringRun;
};

class Emily17OpenHole : public Emily17Test, public ::testing::WithParamInterface<OpenHoleCase> {};

TEST_P(Emily17OpenHole, TheRabbitEatsTheLastCarrotAndTheLevelReloadsOnce) {
  const OpenHoleCase c = GetParam();
  const engine::Vec3 hole = world(Hole);
  engine::Vec3 out{};
  ASSERT_TRUE(slideUntil(carrot(0), Basket, [&] {
    if (object(Rabbit).activeSelf()) out = world(Rabbit);
    return object(Rabbit).activeSelf();
  }));
  // It comes out of the hole: a frame of its run at most.
  EXPECT_NEAR(out.x, hole.x, 25);
  EXPECT_NEAR(out.y, hole.y, 25);
  if (c.blockDuringRun) blockHole();
  for (int i = 1; i < c.carrots; ++i) put(i);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
  EXPECT_EQ(sprite(Rabbit), "emoji:🐰");
  EXPECT_NEAR(world(Rabbit).x, world(Level + "/RabbitTarget").x, 0.5f);
  EXPECT_EQ(sprite(Face), "emoji:😢");
  EXPECT_EQ(shown(), c.carrots - 1) << "one carrot eaten";
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(XPos), object(XPos));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  game.advance(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(object(Rabbit).activeSelf()) << "the level starts afresh";
}

INSTANTIATE_TEST_SUITE_P(Cases, Emily17OpenHole,
                         ::testing::Values(OpenHoleCase{"OneCarrot", 1, false}, OpenHoleCase{"ThreeCarrots", 3, false},
                                           OpenHoleCase{"HoleBlockedBehindTheRabbit", 3, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace emily17_test
