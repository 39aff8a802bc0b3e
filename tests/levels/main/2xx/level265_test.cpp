// Level265 through its scene: cables drawn from held phones stick to the
// first plug the finger enters; once the four plugs are taken the set is
// judged, and any cable from the bomb spoils it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "levels/main/2xx/level265.h"
#include "levels/main/drag_fixture.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::vector<std::string> kDots = {"Phone0", "Phone1", "Phone2", "Phone3", "Bomb"};

std::string dotPath(int i) { return L + "Dots/" + kDots[static_cast<std::size_t>(i)]; }
std::string plugPath(int j) { return L + "Plugs/Plug" + std::to_string(j); }
std::string linePath(int i) { return L + "Lines/Line" + std::to_string(i); }

class Level265Test : public DragTest {
 protected:
  Level265& level() { return component<Level265>("Canvas/Level"); }
  bool catches(const std::string& path) { return component<engine::Image>(path).raycastTarget(); }
  engine::Vec2 lineSize(int i) { return object(linePath(i)).transform().sizeDelta(); }
  int match(int i) { return level().lineMatches[static_cast<std::size_t>(i)]; }
  // Finger 0 from dot i down the middle of the screen to plug j (its route
  // enters no other plug), then lifted.
  void connect(int i, int j) {
    engine::Vec2 from = at(dotPath(i)), to = at(plugPath(j));
    lastPoint_ = from;
    press(dotPath(i));
    moveTo({540, from.y}, 0.1f);
    moveTo({540, to.y}, 0.1f);
    moveTo(to, 0.1f);
    release();
  }
  void expectCleared() {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(match(i), -1) << i;
      EXPECT_FALSE(level().isPressed[static_cast<std::size_t>(i)]) << i;
      EXPECT_NEAR(lineSize(i).x, 0, 0.5f) << i;
    }
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(catches(plugPath(j))) << j;
  }
  // No verdict within the second, then what came.
  void waitForVerdict() {
    game.advance(0.9);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
    game.advance(0.2);
  }
};

struct LinkCase {
  const char* name;
  std::vector<std::pair<int, int>> links;  // dot, plug, in order
  bool wins;
};

class Level265Links : public Level265Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Level265Links, OnlyThePhonesOnePlugEachWin) {
  const LinkCase& c = GetParam();
  open("SmithJoe2365");
  for (auto [i, j] : c.links) {
    connect(i, j);
    EXPECT_EQ(match(i), j) << kDots[static_cast<std::size_t>(i)];
    EXPECT_FALSE(catches(plugPath(j)));
    // The stuck cable reaches the plug's centre.
    engine::Vec2 d = at(plugPath(j)) - at(dotPath(i));
    EXPECT_NEAR(lineSize(i).x, std::sqrt(d.x * d.x + d.y * d.y), 1.0f);
    EXPECT_EQ(lineSize(i).y, 20);
  }
  waitForVerdict();
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(catches(dotPath(i))) << i;
    // The bomb dragged to a plug after the win adds nothing.
    connect(4, 0);
    EXPECT_EQ(match(4), -1);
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
    Links, Level265Links,
    ::testing::Values(LinkCase{"InOrder", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
                      LinkCase{"Crossed", {{0, 3}, {3, 0}, {1, 2}, {2, 1}}, true},
                      LinkCase{"BombOnAPlug", {{4, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
                      LinkCase{"BombOnTheLastPlug", {{0, 0}, {1, 1}, {2, 2}, {4, 3}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level265Test, TwoHeldPhonesShareOnePlugAndOnlyTheBombCanFillTheFourth) {
  open("SmithJoe2365");
  fingerDown(1, at(dotPath(1)));  // phone 1 held by a second finger
  connect(0, 0);                  // phone 0 into plug 0 takes phone 1's cable along
  EXPECT_EQ(match(0), 0);
  EXPECT_EQ(match(1), 0);
  fingerUp(1);
  EXPECT_EQ(match(1), 0);
  connect(2, 2);
  connect(3, 3);
  // Plug 1 is still free: nothing is judged.
  game.advance(3);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  connect(4, 1);
  waitForVerdict();
  // One verdict for the set, though the last plug was entered once.
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_TRUE(wrong().empty());
  expectCleared();
}

TEST_F(Level265Test, ACableLetGoOverNothingShrinksBackToADot) {
  open("SmithJoe2365");
  lastPoint_ = at(dotPath(2));
  press(dotPath(2));
  EXPECT_TRUE(level().isPressed[2]);
  moveTo({540, lastPoint_.y + 100});
  EXPECT_GT(lineSize(2).x, 300);
  release();
  EXPECT_FALSE(level().isPressed[2]);
  EXPECT_EQ(lineSize(2), (engine::Vec2{20, 20}));
  EXPECT_EQ(match(2), -1);
  connect(2, 1);
  EXPECT_EQ(match(2), 1);
}

}  // namespace
