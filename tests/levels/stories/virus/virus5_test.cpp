// Virus5 through its scene: the antidote eats the viruses 1 to 4 in order,
// growing with each, and the fourth wins once; a virus out of turn swallows
// it, and after the wrong effect all is back in place and can be won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus5.h"

namespace virus5_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Antidote = Level + "/Antidote";
std::string virus(int n) { return Level + "/virus" + std::to_string(n); }

class Virus5Test : public DragTest {
 public:
  Virus5Test() {
    eat = sound("virus5_eat", 0.3);
    open("Virus5");
  }
  Virus5& level() { return component<Virus5>(Level); }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  // The antidote slid onto virus n until it touches it, then a second for
  // the tweens.
  void onto(int n) {
    const int before = level().count;
    slideUntil(Antidote, virus(n), [&] { return level().count != before || swallowed(); });
    game.advance(1);
  }
  bool swallowed() { return !dragEnabled(Antidote); }
  std::shared_ptr<engine::AudioClip> eat;
};

TEST_F(Virus5Test, EatenInOrderTheAntidoteGrowsAndTheFourthWinsOnce) {
  const float grown[] = {0.7f, 1, 1.3f, 1.6f};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    onto(n);
    EXPECT_EQ(level().count, n);
    EXPECT_NEAR(scale(virus(n)), 0, 0.01f);
    EXPECT_NEAR(scale(Antidote), grown[n - 1], 0.01f);
  }
  EXPECT_TRUE(wrong().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.5));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  onto(2);  // an eaten virus again: nothing
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Virus5Test, TheViruses1To4EachBobTheirOwnWay) {
  std::vector<float> y0;
  for (int n = 1; n <= 4; ++n) y0.push_back(anchored(virus(n)).y);
  game.advance(1.2f);
  int moved = 0;
  for (int n = 1; n <= 4; ++n) moved += anchored(virus(n)).y > y0[static_cast<size_t>(n - 1)] + 1;
  EXPECT_EQ(moved, 4);
}

// Out of turn the antidote is swallowed: it shrinks into the virus, the
// wrong effect shows once, and after it everything is as at the start.
TEST_F(Virus5Test, AVirusOutOfTurnSwallowsItAndAllStartsOverInPlace) {
  struct Case {
    const char* name;
    std::vector<int> eaten;
    int wrongOne;
  };
  const Case kCases[] = {{"TwoFirst", {}, 2}, {"ThreeAfterOne", {1}, 3}, {"FourAfterTwo", {1, 2}, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus5");
    game.frames(1);
    const engine::Vec2 home = level().antidotePos;
    for (int n : c.eaten) onto(n);
    onto(c.wrongOne);
    EXPECT_TRUE(swallowed());
    EXPECT_FALSE(level().dead[static_cast<size_t>(c.wrongOne - 1)]);
    EXPECT_NEAR(scale(Antidote), 0, 0.01f);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    const engine::Vec3 inside = world(Antidote);
    drag(Antidote, virus(1));  // held still while swallowed
    EXPECT_NEAR(world(Antidote).x, inside.x, 0.5f);
    EXPECT_NEAR(world(Antidote).y, inside.y, 0.5f);
    ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 5));
    game.frames(1);
    EXPECT_EQ(level().count, 0);
    EXPECT_NEAR(scale(Antidote), Virus5::kStartScale, 0.01f);
    EXPECT_NEAR(anchored(Antidote).x, home.x, 0.5f);
    EXPECT_NEAR(anchored(Antidote).y, home.y, 0.5f);
    EXPECT_FALSE(swallowed());
    for (int n = 1; n <= 4; ++n) {
      EXPECT_FALSE(level().dead[static_cast<size_t>(n - 1)]);
      EXPECT_NEAR(scale(virus(n)), 1, 0.01f);
    }
    EXPECT_TRUE(correct().empty());
  }
  for (int n = 1; n <= 4; ++n) onto(n);
  expectPassesOnce();
}

}  // namespace virus5_test
