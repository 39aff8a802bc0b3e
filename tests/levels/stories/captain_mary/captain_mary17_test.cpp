// CaptainMary17 through its scene: four waves of spiders and bats; kicks and
// shots kill them, the tenth kill wins once (and leaves `over` clear), and a
// creature that reaches Mary stops them all and reloads the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary17.h"

namespace captain_mary17_test {

using level_test::DragTest;

// Plays the fight through its controls, tapping the legs to kick and dragging the gun to the hand
// to shoot, and follows it by the level's count and wave. Kills move the level on: the second,
// fourth and seventh each start a new wave, and the tenth wins. To reach a later wave quickly,
// some tests write count and wave directly and let one real kill do the rest. Creatures come and
// go during play, so the tests look them up anew by name instead of keeping pointers.
const std::string Level = "Canvas/Level", LegL = Level + "/legL", LegR = Level + "/legR", Gun = Level + "/Gun",
                  Hand = Level + "/mary/handTrig";

class CaptainMary17Test : public DragTest {
 public:
  CaptainMary17Test() { open("CaptainMary17"); }
  CaptainMary17& level() { return component<CaptainMary17>(Level); }
  // Gives the living creatures, bats before spiders, or one kind by name. One already marked for
  // destruction may still hang under the level, so it is left out.
  std::vector<engine::GameObject*> creatures(const char* kind = nullptr) {
    std::vector<engine::GameObject*> out;
    for (const char* name : {"Bat", "Spider"})
      if (!kind || std::string(kind) == name)
        for (auto* c : childrenNamed(Level, name))
          if (!c->destroyPending()) out.push_back(c);
    return out;
  }
  // A leg is ready when its button can be pressed; during a kick it cannot.
  bool ready(const std::string& leg) { return component<ButtonExtended>(leg).interactable; }
  void shoot() { drag(Gun, Hand); }
  // The sign of her horizontal scale tells which way she looks: negative is left.
  float facing() { return object(Level + "/mary").transform().localScale().x; }
};

TEST_F(CaptainMary17Test, TenKillsInFourWavesWinOnce) {
  // Far enough in the past that the first shot need not wait for the 0.6 s gap.
  double lastShot = -10;
  // The limit of 3600 frames, a minute at 60 frames a second, ends the loop if the kills stop
  // coming; the check after it then fails.
  for (int f = 0; f < 60 * 60 && level().count < CaptainMary17::kKills; ++f) {
    for (auto* c : creatures("Spider")) {
      const float x = c->transform().anchoredPosition().x;
      // Each leg guards its own side, so a spider is kicked only once it is within 300 units of
      // the middle, and by the leg on its side.
      if (x < 0 && x > -300 && ready(LegL)) tap(LegL);
      if (x > 0 && x < 300 && ready(LegR)) tap(LegR);
    }
    if (!creatures("Bat").empty() && now() - lastShot > 0.6) {
      shoot();
      lastShot = now();
    }
    game.frames(1);
  }
  ASSERT_EQ(level().count, CaptainMary17::kKills);
  EXPECT_EQ(level().wave, 4);
  EXPECT_TRUE(creatures().empty()) << "no eleventh creature";
  EXPECT_FALSE(level().over) << "the win leaves over clear";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary17Test, TheFirstCreatureToReachMaryStopsThemAllAndTheLevelReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  ASSERT_TRUE(runUntil([&] { return level().over; }, 12));
  std::vector<float> xs;
  for (auto* c : creatures()) xs.push_back(c->transform().anchoredPosition().x);
  ASSERT_EQ(xs.size(), 2u);
  game.advance(0.3);
  auto later = creatures();
  // Comparing by index works because creatures() lists them in the same order both times.
  for (size_t i = 0; i < later.size(); ++i) EXPECT_EQ(later[i]->transform().anchoredPosition().x, xs[i]);
  tap(LegL);  // no kicks once it is over
  // The leg's collider is on only during a kick, so finding it off shows that the tap started
  // none.
  EXPECT_FALSE(component<engine::Collider2D>(LegL).enabled());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary17Test, BeforeTheFirstWaveKicksAndShotsKillNothingAndNothingFails) {
  tap(LegL);
  shoot();
  game.advance(0.5);
  EXPECT_TRUE(creatures().empty());
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(level().over);
  ASSERT_TRUE(runUntil([&] { return !creatures().empty(); }, 2));
  EXPECT_EQ(creatures().size(), 2u);
}

TEST_F(CaptainMary17Test, OnlyBothKillsOfTheFirstWaveBringTheNextAtOnce) {
  ASSERT_TRUE(runUntil([&] { return !creatures().empty(); }, 2.5));
  EXPECT_LT(facing(), 0);
  shoot();  // she turns right and shoots the bat
  ASSERT_TRUE(runUntil([&] { return level().count == 1; }, 2));
  game.advance(0.5);
  EXPECT_EQ(level().wave, 1) << "one kill starts nothing";
  EXPECT_EQ(creatures().size(), 1u);
  // The spider walks in from the left, and -300 is where the kick can be expected to reach it.
  ASSERT_TRUE(runUntil([&] { return creatures("Spider").at(0)->transform().anchoredPosition().x > -300; }, 10));
  tap(LegL);
  ASSERT_TRUE(runUntil([&] { return level().count == 2; }, 1.2));
  EXPECT_EQ(level().wave, 2);
  EXPECT_EQ(creatures().size(), 2u) << "the second wave at once";
}

TEST_F(CaptainMary17Test, OneBulletThroughTwoCreaturesKillsBoth) {
  ASSERT_TRUE(runUntil([&] { return !creatures().empty(); }, 2.5));
  // The bat's death then makes two kills and starts the second wave while the first spider is
  // still alive, which puts three creatures on one side.
  level().count = 1;  // as if the first spider were kicked already
  shoot();            // she turns right: the bat
  ASSERT_TRUE(runUntil([&] { return level().wave == 2; }, 2));
  ASSERT_EQ(creatures().size(), 3u) << "the old spider and the second wave's spider and bat, all from the left";
  // Spiders walk lower than bats fly, so they are lifted to the bats' row, keeping their distance,
  // to stand in the bullet's path.
  for (auto* s : creatures("Spider")) s->transform().setAnchoredPosition({s->transform().anchoredPosition().x, level().batY});
  shoot();  // she turns left: one bullet along the row
  ASSERT_TRUE(runUntil([&] { return level().count >= 5; }, 3));
  // The count goes from 2 to 5 and so passes 4, the kill that starts the third wave. That wave
  // must still start, and just once.
  EXPECT_EQ(level().count, 5) << "both in the row and the bat behind them";
  EXPECT_EQ(level().wave, 3);
}

TEST_F(CaptainMary17Test, TheLastTwoWavesSendOneMoreFromTheRightHalfASecondLater) {
  const struct {
    int wave, kills;
    // Each row gives the wave under way, the kill that ends it and the kind that comes late in the
    // next one. In the first row the count is set to 3, the bat makes it 4, and the third wave
    // sends its extra spider.
    const char* late;
  } kCases[] = {{2, 4, "Spider"}, {3, 7, "Bat"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.wave);
    game.loadScene("CaptainMary17");
    game.frames(1);
    ASSERT_TRUE(runUntil([&] { return !creatures().empty(); }, 2.5));
    level().wave = c.wave;
    level().count = c.kills - 1;
    shoot();  // the bat of the first wave: the kill that starts the wave
    ASSERT_TRUE(runUntil([&] { return level().count == c.kills; }, 2));
    const double started = now();
    auto fromRight = [&] {
      int n = 0;
      // The first wave's spider is still alive but on the left, so counting only positive
      // positions leaves it out.
      for (auto* k : creatures(c.late)) n += k->transform().anchoredPosition().x > 0;
      return n;
    };
    EXPECT_EQ(fromRight(), 0);
    // The checks at 0.45 s and 0.55 s close in on the half second from both sides.
    runTo(started, 0.45);
    EXPECT_EQ(fromRight(), 0);
    runTo(started, 0.55);
    EXPECT_EQ(fromRight(), 1);
  }
}

TEST_F(CaptainMary17Test, AKickLastsASecondAndTheSameLegCannotKickAgainMeanwhile) {
  tap(LegL);
  const double kicked = now();
  EXPECT_TRUE(component<engine::Collider2D>(LegL).enabled());
  game.advance(0.5);
  EXPECT_FALSE(ready(LegL));
  // If this press counted, the kick would last until 1.5 s; the collider being off at 1.05 s shows
  // that it did not.
  tap(LegL);
  runTo(kicked, 0.95);
  EXPECT_TRUE(component<engine::Collider2D>(LegL).enabled());
  runTo(kicked, 1.05);
  EXPECT_FALSE(component<engine::Collider2D>(LegL).enabled()) << "the second press added nothing";
  EXPECT_TRUE(ready(LegL));
}

}  // namespace captain_mary17_test
