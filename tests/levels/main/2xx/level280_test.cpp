// Level280 through its scene: the ghost walks one square per arrow button,
// hidden after every move; a trap shows it with the wrong effect and sends
// it back, the door shows it and wins, and a move off the board is ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/main/2xx/level280.h"
#include "levels/level_fixture.h"

namespace level280_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";
const std::string Ghost = L + "Board/Ghost";
// The shortest safe road, 14 moves, the last one onto the door.
const std::vector<std::string> kRoad = {"Down", "Right", "Right", "Right", "Down", "Down",  "Left",
                                        "Left", "Down",  "Down",  "Right", "Right", "Right", "Right"};

class Level280Test : public LevelTest {
 protected:
  Level280& level() { return component<Level280>("Canvas/Level"); }
  bool ghostShown() { return component<engine::Image>(Ghost).enabled(); }
  engine::Vec2 ghostAt() { return object(Ghost).transform().anchoredPosition(); }
  void moves(const std::vector<std::string>& names) {
    for (const std::string& n : names) tap(L + n);
  }
  void expectButtons(bool on) {
    for (const char* b : {"Left", "Up", "Down", "Right"}) EXPECT_EQ(interactable(L + b), on) << b;
  }
  // The anchored place of a cell, from the start square and the board's steps.
  engine::Vec2 placeOf(GridCell c) {
    return start_ + engine::Vec2{static_cast<float>(c.x * 145), static_cast<float>((c.y - 5) * 135)};
  }
  void openLevel() {
    open("CaptainMary380");
    start_ = ghostAt();
  }
  engine::Vec2 start_{};
};

enum class Ends { Walking, Trap };

struct RouteCase {
  const char* name;
  std::vector<std::string> moves;
  Ends ends;
  GridCell cell;  // where the ghost stands after the last move
};

class Level280Routes : public Level280Test, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Level280Routes, TheGhostStaysHiddenUntilATrap) {
  const RouteCase& c = GetParam();
  openLevel();
  EXPECT_TRUE(ghostShown());
  moves(c.moves);
  EXPECT_EQ(level().ghostPos, c.cell);
  EXPECT_EQ(ghostAt(), placeOf(c.cell));
  EXPECT_TRUE(correct().empty());
  if (c.ends == Ends::Walking) {
    EXPECT_FALSE(ghostShown());
    EXPECT_TRUE(wrong().empty());
    expectButtons(true);
    return;
  }
  EXPECT_TRUE(ghostShown());
  expectButtons(false);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Ghost), object("Canvas/Level"));
  // Buttons are off while the effect shows.
  tap(L + "Left");
  EXPECT_EQ(level().ghostPos, c.cell);
  game.advance(3.5);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(level().ghostPos, (GridCell{0, 5}));
  EXPECT_EQ(ghostAt(), start_);
  EXPECT_TRUE(ghostShown());
  expectButtons(true);
  EXPECT_EQ(passes(), 0);
  // Back at the start, the road still leads out.
  moves(kRoad);
  EXPECT_EQ(correct().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, Level280Routes,
    ::testing::Values(RouteCase{"OneStepDown", {"Down"}, Ends::Walking, {0, 4}},
                      RouteCase{"UpFromTheTopRow", {"Up"}, Ends::Walking, {0, 5}},
                      RouteCase{"LeftFromTheLeftColumn", {"Down", "Left"}, Ends::Walking, {0, 4}},
                      RouteCase{"RightFromTheRightColumn", {"Down", "Right", "Right", "Right", "Right", "Right"},
                                Ends::Walking, {4, 4}},
                      RouteCase{"DownFromTheBottomRow",
                                {"Down", "Right", "Right", "Right", "Down", "Down", "Left", "Left", "Down", "Down",
                                 "Down"},
                                Ends::Walking, {1, 0}},
                      RouteCase{"TrapInTheTopRow", {"Right", "Right"}, Ends::Trap, {2, 5}},
                      RouteCase{"TrapInTheLeftColumn", {"Down", "Down"}, Ends::Trap, {0, 3}},
                      RouteCase{"TrapInTheRightColumn", {"Down", "Right", "Right", "Right", "Down", "Right"},
                                Ends::Trap, {4, 3}},
                      RouteCase{"TrapAboveTheLastSquare",
                                {"Down", "Right", "Right", "Right", "Down", "Down", "Left", "Left", "Down", "Down",
                                 "Right", "Right", "Right", "Up"},
                                Ends::Trap, {4, 1}},
                      RouteCase{"TrapInTheBottomLeftCorner",
                                {"Down", "Right", "Right", "Right", "Down", "Down", "Left", "Left", "Down", "Down",
                                 "Left"},
                                Ends::Trap, {0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level280Test, TheDoorShowsTheGhostAndWinsOnce) {
  openLevel();
  moves(kRoad);
  EXPECT_TRUE(ghostShown());
  EXPECT_EQ(level().ghostPos, Level280::kExit);
  EXPECT_EQ(ghostAt(), placeOf(Level280::kExit));
  EXPECT_NEAR(world(Ghost).x, world(L + "Board/Exit").x, 0.01f);
  EXPECT_NEAR(world(Ghost).y, world(L + "Board/Exit").y, 0.01f);
  expectButtons(false);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The buttons are off: more presses move nothing and win nothing.
  moves({"Left", "Right"});
  EXPECT_EQ(level().ghostPos, Level280::kExit);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level280_test
