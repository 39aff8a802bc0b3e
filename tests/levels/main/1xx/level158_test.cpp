// Level158 through its scene: lines drawn from held animals stick to the
// first picture the finger enters; each mouse must end on a cheese of its
// own and the cat must stay unconnected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/1xx/level158.h"
#include "levels/main/dot_lines_fixture.h"

namespace level158_test {

using level_test::DotLinesScene;
using level_test::DotLinesTest;

const DotLinesScene kScene{"Betty258",
                           {"Mouse0", "Mouse1", "Mouse2", "Mouse3", "Cat"},
                           "Items",
                           {"Cheese0", "Cheese1", "Cheese2", "Cheese3", "Fish0", "Fish1"},
                           Level158::kThickness,
                           "Picture"};

class Level158Test : public DotLinesTest {
 protected:
  Level158Test() : DotLinesTest(kScene) {}
};

struct LinkCase {
  const char* name;
  level_test::Links links;  // dot, item, in order
  bool wins;
};

class Level158Links : public Level158Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Level158Links, OnlyTheMiceOnTheCheesesWin) {
  const LinkCase& c = GetParam();
  // After a win the cat dragged to a fish adds nothing.
  playLinks(c.links, c.wins, {4, 4});
}

INSTANTIATE_TEST_SUITE_P(
    Links, Level158Links,
    ::testing::Values(LinkCase{"InOrder", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
                      LinkCase{"Crossed", {{0, 3}, {3, 0}, {1, 1}, {2, 2}}, true},
                      LinkCase{"CatOnACheese", {{4, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
                      LinkCase{"CatOnAFishFirst", {{4, 4}, {0, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
                      LinkCase{"MouseOnAFishThenCatOnTheLastCheese", {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 0}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level158Test, NothingIsJudgedUntilTheFourCheesesAreTaken) {
  openLevel();
  connect(4, 4);  // the cat on a fish
  connect(0, 5);  // a mouse on the other fish
  connect(1, 1);
  connect(2, 2);
  connect(3, 3);
  game.advance(3);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(level().lineMatches, (std::vector<int>{5, 1, 2, 3, 4}));
}

TEST_F(Level158Test, ALineLetGoOverNothingShrinksAndTheAnimalCanBeHeldAgain) {
  openLevel();
  lastPoint_ = at(dotPath(1));
  press(dotPath(1));
  EXPECT_FALSE(catches(dotPath(1) + "/Picture"));
  moveTo({540, lastPoint_.y + 100});
  EXPECT_GT(lineSize(1).x, 200);
  EXPECT_NEAR(object(linePath(1)).transform().localEulerAngles().z, 16.9f, 1.0f);
  release();
  EXPECT_EQ(lineSize(1), (engine::Vec2{8, 8}));
  EXPECT_TRUE(catches(dotPath(1) + "/Picture"));
  EXPECT_EQ(level().lineMatches[1], -1);
  connect(1, 2);
  EXPECT_EQ(level().lineMatches[1], 2);
}

TEST_F(Level158Test, ALineStuckWhileTheVerdictWaitsIsJudgedWithTheRest) {
  openLevel();
  for (int k = 0; k < 4; ++k) connect(k, k);
  connect(4, 4);  // within the second before the verdict
  game.advance(1.1);
  EXPECT_TRUE(correct().empty());
  ASSERT_EQ(wrong().size(), 1u);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  expectCleared();
}

}  // namespace level158_test
