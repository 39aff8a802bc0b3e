// Level158 through its scene: lines drawn from held animals stick to the
// first picture the finger enters; each mouse must end on a cheese of its
// own and the cat must stay unconnected.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "levels/main/1xx/level158.h"
#include "levels/main/drag_fixture.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::vector<std::string> kDots = {"Mouse0", "Mouse1", "Mouse2", "Mouse3", "Cat"};
const std::vector<std::string> kItems = {"Cheese0", "Cheese1", "Cheese2", "Cheese3", "Fish0", "Fish1"};

std::string dotPath(int i) { return L + "Dots/" + kDots[static_cast<std::size_t>(i)]; }
std::string itemPath(int j) { return L + "Items/" + kItems[static_cast<std::size_t>(j)]; }
std::string linePath(int i) { return L + "Lines/Line" + std::to_string(i); }

class Level158Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level158& level() { return component<Level158>("Canvas/Level"); }
  bool catches(const std::string& path) { return component<engine::Image>(path).raycastTarget(); }
  engine::Vec2 lineSize(int i) { return object(linePath(i)).transform().sizeDelta(); }
  // Finger 0 from dot i across the middle of the screen to item j (its
  // route enters no other picture), then lifted.
  void connect(int i, int j) {
    engine::Vec2 from = at(dotPath(i)), to = at(itemPath(j));
    lastPoint_ = from;
    press(dotPath(i));
    moveTo({540, from.y}, 0.1f);
    moveTo({540, to.y}, 0.1f);
    moveTo(to, 0.1f);
    release();
  }
  void expectCleared() {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(level().lineMatches[static_cast<std::size_t>(i)], -1) << i;
      EXPECT_FALSE(level().isPressed[static_cast<std::size_t>(i)]) << i;
      EXPECT_NEAR(lineSize(i).x, 0, 0.5f) << i;
      EXPECT_TRUE(catches(dotPath(i) + "/Picture")) << i;
    }
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(catches(itemPath(j))) << j;
  }
};

struct LinkCase {
  const char* name;
  std::vector<std::pair<int, int>> links;  // dot, item, in order
  bool wins;
};

class Level158Links : public Level158Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Level158Links, OnlyTheMiceOnTheCheesesWin) {
  const LinkCase& c = GetParam();
  open("Betty258");
  for (auto [i, j] : c.links) {
    connect(i, j);
    EXPECT_EQ(level().lineMatches[static_cast<std::size_t>(i)], j) << kDots[static_cast<std::size_t>(i)];
    EXPECT_FALSE(catches(itemPath(j)));
    // The stuck line reaches the picture's centre.
    engine::Vec2 size = lineSize(i);
    engine::Vec2 d = at(itemPath(j)) - at(dotPath(i));
    EXPECT_NEAR(size.x, std::sqrt(d.x * d.x + d.y * d.y), 1.0f);
    EXPECT_EQ(size.y, 8);
  }
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  game.advance(0.2);
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(catches(dotPath(i))) << i;
    // The cat dragged to a fish after the win adds nothing.
    connect(4, 4);
    game.advance(1.5);
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_TRUE(wrong().empty());
  expectCleared();
  // Cleared, the level can be solved.
  for (int k = 0; k < 4; ++k) connect(k, k);
  expectPassesOnce();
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
  open("Betty258");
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
  open("Betty258");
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
  open("Betty258");
  for (int k = 0; k < 4; ++k) connect(k, k);
  connect(4, 4);  // within the second before the verdict
  game.advance(1.1);
  EXPECT_TRUE(correct().empty());
  ASSERT_EQ(wrong().size(), 1u);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  expectCleared();
}

}  // namespace
