// Emily18 through its scene: the seed planted and watered comes up three
// seconds later; the sheep standing on the plot then eats it, else the plant
// is gone two seconds on and the seed must be planted anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace emily18_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Seed = Level + "/Seed", Can = Level + "/Can", Sheep = Level + "/Sheep", Plot = Level + "/plantTrig";
const std::string Plant = Level + "/Plant", Pouring = Level + "/Pouring", Face = Level + "/Emily";

enum class Step { Sow, Stand, Away, Water, Wait };

class Emily18Test : public DragTest {
 protected:
  void SetUp() override { open("Emily18"); }
  void play(Step s) {
    switch (s) {
      case Step::Sow:
        drag(Seed, Plot);
        game.advance(0.6f);  // it sinks in and is back at its place
        break;
      case Step::Stand: drag(Sheep, Plot); break;
      case Step::Away: drag(Sheep, Face); break;
      case Step::Water: drag(Can, Plot); break;
      case Step::Wait: game.advance(1); break;
    }
    game.frames(1);
  }
  bool plantUp() { return object(Plant).activeSelf(); }
};

struct WinCase {
  const char* name;
  std::vector<Step> steps;
};

class Emily18Wins : public Emily18Test, public ::testing::WithParamInterface<WinCase> {};

TEST_P(Emily18Wins, TheSheepOnThePlotEatsThePlantOnce) {
  for (Step s : GetParam().steps) play(s);
  ASSERT_TRUE(runUntil([&] { return plantUp(); }, 4));
  EXPECT_EQ(sprite(Face), "emoji:😄");
  EXPECT_FALSE(object(Sheep).activeSelf());
  EXPECT_TRUE(object(Level + "/SheepOnPlant").activeSelf());
  EXPECT_TRUE(object(Pouring).activeSelf()) << "the can stays away";
  EXPECT_FALSE(object(Can).activeSelf());
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  play(Step::Sow);  // planted again after the win: nothing to water it with
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Emily18Wins,
    ::testing::Values(WinCase{"SeedSheepWater", {Step::Sow, Step::Stand, Step::Water}},
                      // Up to three seconds after the water the sheep is in time.
                      WinCase{"SheepWhileWatering", {Step::Sow, Step::Water, Step::Wait, Step::Wait, Step::Stand}},
                      WinCase{"SeedPlantedTwice", {Step::Sow, Step::Sow, Step::Stand, Step::Water}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Emily18Test, ThePlantedSeedIsBackAtItsPlace) {
  const engine::Vec2 home = anchored(Seed);
  drag(Seed, Plot);
  EXPECT_FALSE(dragEnabled(Seed));
  game.advance(0.6f);
  EXPECT_NEAR(anchored(Seed).x, home.x, 0.01f);
  EXPECT_NEAR(anchored(Seed).y, home.y, 0.01f);
  EXPECT_NEAR(object(Seed).transform().localScale().x, 1, 1e-4f);
  EXPECT_TRUE(dragEnabled(Seed));
}

TEST_F(Emily18Test, WaterWithoutASeedOnlyBringsTheCanBack) {
  const engine::Vec2 home = anchored(Can);
  play(Step::Stand);
  play(Step::Water);
  EXPECT_TRUE(object(Pouring).activeSelf());
  EXPECT_FALSE(dragEnabled(Can));
  ASSERT_TRUE(runUntil([&] { return object(Can).activeSelf(); }, 2.5));
  EXPECT_FALSE(object(Pouring).activeSelf());
  EXPECT_NEAR(anchored(Can).x, home.x, 0.01f);
  EXPECT_NEAR(anchored(Can).y, home.y, 0.01f);
  EXPECT_TRUE(dragEnabled(Can));
  game.advance(2);
  EXPECT_FALSE(plantUp());
  EXPECT_TRUE(correct().empty());
}

// No sheep on the plot when the plant comes up: it is gone two seconds
// later, the can comes back, and one more seed and watering with the sheep
// there win.
class Emily18NoSheep : public Emily18Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Emily18NoSheep, ThePlantWithersAndTheSeedMustBePlantedAgain) {
  const bool leftBefore = GetParam();
  play(Step::Sow);
  if (leftBefore) play(Step::Stand);
  play(Step::Water);
  if (leftBefore) play(Step::Away);
  ASSERT_TRUE(runUntil([&] { return plantUp(); }, 4));
  EXPECT_EQ(sprite(Face), "emoji:🙂");
  game.advance(1.9f);
  EXPECT_TRUE(plantUp());
  game.advance(0.2f);
  EXPECT_FALSE(plantUp());
  EXPECT_TRUE(object(Can).activeSelf());
  EXPECT_TRUE(dragEnabled(Can));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  // The seed went with the plant: water alone grows nothing.
  play(Step::Stand);
  play(Step::Water);
  game.advance(4);
  EXPECT_FALSE(plantUp());
  play(Step::Sow);
  play(Step::Water);
  ASSERT_TRUE(runUntil([&] { return plantUp(); }, 4));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Sheep, Emily18NoSheep, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "LeftBeforeThePlant" : "NeverCame"); });

}  // namespace emily18_test
