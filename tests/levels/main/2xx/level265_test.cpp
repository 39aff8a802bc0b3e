// Level265 through its scene: cables drawn from held phones stick to the
// first plug the finger enters; once the four plugs are taken the set is
// judged, and any cable from the bomb spoils it.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level265.h"
#include "levels/main/dot_lines_fixture.h"

namespace level265_test {

using level_test::DotLinesScene;
using level_test::DotLinesTest;

const DotLinesScene kScene{"SmithJoe2365",
                           {"Phone0", "Phone1", "Phone2", "Phone3", "Bomb"},
                           "Plugs",
                           {"Plug0", "Plug1", "Plug2", "Plug3"},
                           Level265::kThickness,
                           ""};

class Level265Test : public DotLinesTest {
 protected:
  Level265Test() : DotLinesTest(kScene) {}
};

struct LinkCase {
  const char* name;
  level_test::Links links;  // dot, plug, in order
  bool wins;
};

class Level265Links : public Level265Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Level265Links, OnlyThePhonesOnePlugEachWin) {
  const LinkCase& c = GetParam();
  // After a win the bomb dragged to a plug adds nothing.
  playLinks(c.links, c.wins, {4, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Links, Level265Links,
    ::testing::Values(LinkCase{"InOrder", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
                      LinkCase{"Crossed", {{0, 3}, {3, 0}, {1, 2}, {2, 1}}, true},
                      LinkCase{"BombOnAPlug", {{4, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
                      LinkCase{"BombOnTheLastPlug", {{0, 0}, {1, 1}, {2, 2}, {4, 3}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level265Test, TwoHeldPhonesShareOnePlugAndOnlyTheBombCanFillTheFourth) {
  openLevel();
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
  openLevel();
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

}  // namespace level265_test
