// Level231 through its scene: the star let go at least as high as the sky
// line becomes a shooting star, and the horse smiles and grows wings; the
// branch always glides back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/image.h"
#include "levels/main/2xx/level231.h"
#include "levels/drag_fixture.h"

namespace level231_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Star = L + "Star", Branch = L + "Branch", Sky = L + "SkyLine";

class Level231Test : public DragTest {
 protected:
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
  // The star let go with its centre dy above the sky line.
  void throwStar(float dy) {
    engine::Vec2 to{at(Star).x, at(Sky).y + dy};
    drag(Star, to);
  }
};

struct ThrowCase {
  const char* name;
  float dy;  // the star's height above the sky line when let go
  bool wishes;
};

class Level231Throws : public Level231Test, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(Level231Throws, OnlyAStarUpInTheSkyGrantsTheWish) {
  const ThrowCase& c = GetParam();
  open("SmithJoe331");
  throwStar(c.dy);
  EXPECT_NEAR(world(Star).y, world(Sky).y + c.dy, 0.01f);
  EXPECT_EQ(component<engine::Image>(Star).enabled(), !c.wishes);
  EXPECT_EQ(object(L + "ShootingStar").activeSelf(), c.wishes);
  // The fades run half a second, evenly.
  game.advance(0.25f);
  if (c.wishes) {
    EXPECT_NEAR(alpha(L + "Horse/Sad"), 0.5f, 0.08f);
    EXPECT_NEAR(alpha(L + "Horse/Happy"), 0.5f, 0.08f);
  }
  game.advance(0.3f);
  const float happy = c.wishes ? 1 : 0;
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Sad"), 1 - happy);
  for (const char* shown : {"Horse/Happy", "Horse/BackWing", "Horse/FrontWing"})
    EXPECT_FLOAT_EQ(alpha(L + shown), happy) << shown;
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), c.wishes ? 1u : 0u);
  if (!c.wishes) {
    // It lies where it was let go, and can be thrown again.
    EXPECT_NEAR(world(Star).y, world(Sky).y + c.dy, 0.01f);
    throwStar(100);
    game.advance(1.05f);
    EXPECT_EQ(correct().size(), 1u);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Spent, the star takes no more drags.
  engine::Vec3 spent = world(Star);
  drag(Star, at(Star) + engine::Vec2{0, -500});
  EXPECT_NEAR(world(Star).y, spent.y, 0.01f);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level231Throws,
                         ::testing::Values(ThrowCase{"WellAbove", 150, true}, ThrowCase{"ExactlyAtTheLine", 0, true},
                                           ThrowCase{"JustBelow", -1, false}, ThrowCase{"OnTheMeadow", -700, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level231Test, TheBranchAlwaysGlidesBackAndAGrabStopsIt) {
  open("SmithJoe331");
  engine::Vec3 home = world(Branch);
  // Up into the sky it grants nothing and goes home.
  drag(Branch, engine::Vec2{at(Branch).x, at(Sky).y + 150});
  game.advance(0.4f);
  engine::Vec3 midway = world(Branch);
  EXPECT_GT(midway.y - home.y, 10);
  EXPECT_LT(midway.y - home.y, 1050);
  // Grabbed on its way it stops there; let go, it takes a fresh second.
  lastPoint_ = at(Branch);
  press(Branch);
  game.advance(0.5f);
  EXPECT_NEAR(world(Branch).y, midway.y, 2);
  release();
  game.advance(0.9f);
  EXPECT_GT(world(Branch).y - home.y, 0.5f);
  game.advance(0.15f);
  EXPECT_NEAR(world(Branch).x, home.x, 0.5f);
  EXPECT_NEAR(world(Branch).y, home.y, 0.5f);
  EXPECT_FALSE(object(L + "ShootingStar").activeSelf());
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level231_test
