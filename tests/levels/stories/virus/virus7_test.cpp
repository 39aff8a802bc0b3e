// Virus7 through its scene: three waves of three items fall in random
// columns onto the man, who eats what he touches. The required item of each
// of the first two waves eaten and the third wave dodged wins once; a
// required item left, or a germ or the chocolate eaten, fails once and the
// level reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/reload_watch.h"
#include "levels/stories/virus/virus7.h"

namespace virus7_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Guy = Level + "/Guy";
const char* const kItems[] = {"apple", "carrot", "broccoli", "banana", "pear", "orange", "virus1", "chocolate", "virus2"};
std::string item(int i) { return Level + "/" + kItems[i]; }

// Seconds for an item to fall from its column's top to the landing height.
constexpr float kFall = 1000.0f / 350;
// Between two columns, out of reach of both.
constexpr float kBetween = -150;

class Virus7Test : public DragTest {
 public:
  Virus7Test() {
    eatClip = sound("virus7_eat", 0.2);
    open("Virus7");
  }
  Virus7& level() { return component<Virus7>(Level); }
  bool eaten(int i) { return !component<engine::Image>(item(i)).enabled(); }
  float x(int i) { return anchored(item(i)).x; }
  // The man slid along the bottom to x (canvas units).
  void manTo(float canvasX) {
    drag(Guy, engine::Vec2{canvasX + 540, at(Guy).y});
  }
  // The wave's required item (its last) eaten: the man waits in its column.
  void eatRequired(int wave) { manTo(x(wave * 3 + 2)); }
  void untilWave(int wave, double since) { runTo(since, kFall * static_cast<float>(wave) + 0.05f); }
  std::shared_ptr<engine::AudioClip> eatClip;
};

TEST_F(Virus7Test, TheRequiredItemsEatenAndTheLastWaveDodgedWinsOnce) {
  const double start = now() - 1.0 / 60;
  eatRequired(0);
  untilWave(1, start);
  EXPECT_TRUE(eaten(2));
  EXPECT_TRUE(wrong().empty());
  eatRequired(1);
  untilWave(2, start);
  EXPECT_TRUE(eaten(5));
  manTo(kBetween);
  // The last wave lands one item every 1.5 s; the win comes with the last.
  runTo(start, kFall * 2 + 3 + kFall - 0.1f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  for (int i = 6; i < 9; ++i) EXPECT_FALSE(eaten(i));
  EXPECT_TRUE(wrong().empty());
  manTo(300);  // nothing more falls or counts
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

// Each wave's columns (and the third wave's start slots) are a random order
// of the three: over a few plays every deal is one, and they differ.
TEST_F(Virus7Test, EachWaveDealsTheThreeColumnsInARandomOrder) {
  std::set<std::vector<float>> deals;
  for (int play = 0; play < 6; ++play) {
    SCOPED_TRACE(play);
    game.loadScene("Virus7");
    game.frames(1);
    const double start = now() - 1.0 / 60;
    std::vector<float> xs = {x(0), x(1), x(2)};
    deals.insert(xs);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-300, 0, 300}));
    eatRequired(0);
    untilWave(1, start);
    eatRequired(1);
    untilWave(2, start);
    manTo(kBetween);
    game.frames(2);
    // One item of the last wave sets off now, one after 1.5 s, one after 3 s.
    const float places[] = {0.1f, 1.6f, 3.1f};
    for (int started = 1; started <= 3; ++started) {
      runTo(start, kFall * 2 + places[started - 1]);
      int moving = 0;
      for (int i = 6; i < 9; ++i) moving += anchored(item(i)).y < 299;
      EXPECT_EQ(moving, started);
    }
  }
  EXPECT_GT(deals.size(), 1u);
}

TEST_F(Virus7Test, AGoodItemThatIsNotRequiredIsEatenAndStillFalls) {
  const int other = std::abs(x(0) - x(2)) > 1 ? 0 : 1;
  manTo(x(other));
  ASSERT_TRUE(runUntil([&] { return eaten(other); }, 3));
  EXPECT_EQ(playing(eatClip), 1);
  const float y = anchored(item(other)).y;
  game.frames(10);
  EXPECT_LT(anchored(item(other)).y, y - 30);
  EXPECT_TRUE(wrong().empty());
}

struct FailCase {
  const char* name;
  int wave;     // the wave in which it goes wrong
  int touched;  // the item he waits under
};

TEST_F(Virus7Test, ARequiredItemLeftOrABadOneEatenFailsOnceAndReloads) {
  const FailCase kCases[] = {{"BroccoliLeft", 0, 0}, {"OrangeLeft", 1, 4}, {"Germ", 2, 6}, {"Chocolate", 2, 7}};
  for (const FailCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus7");
    game.frames(1);
    const double start = now() - 1.0 / 60;
    virus_test::ReloadWatch reloads(game);
    for (int wave = 0; wave < c.wave; ++wave) {
      eatRequired(wave);
      untilWave(wave + 1, start);
    }
    manTo(x(c.touched));
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 6));
    EXPECT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    EXPECT_TRUE(level().resetted);
    EXPECT_FALSE(dragEnabled(Guy));
    // Nothing falls any more, nor sets off later.
    std::vector<float> ys;
    for (int i = 0; i < 9; ++i) ys.push_back(anchored(item(i)).y);
    game.advance(0.5f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(anchored(item(i)).y, ys[static_cast<size_t>(i)]) << kItems[i];
    EXPECT_EQ(wrong().size(), 1u);
    reloads.expectOneReload();
    EXPECT_EQ(game.activeScene(), "Virus7");
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace virus7_test
