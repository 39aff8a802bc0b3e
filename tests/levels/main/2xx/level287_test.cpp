// Level287 through its scene: noughts and crosses with X to move. Every
// open square lets O answer and win, then the board clears; the O on the
// corner is a loose piece, and with it dragged away the corner wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level287.h"
#include "levels/drag_fixture.h"

namespace level287_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::vector<std::string> kOpen = {"C1", "B3", "C3"};  // the level's squares 0, 1, 2
const std::vector<std::string> kLines = {"Line0", "Line1", "Line2"};

class Level287Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary387");
    game.frames(2);  // the O piece's first contact shuts the corner
    oHome = anchored(L + "OPiece");
  }
  bool usable(const std::string& square) { return component<ButtonExtended>(L + square).interactable; }
  bool shown(const std::string& name) { return object(L + name).activeSelf(); }
  void expectOn(const std::string& mark, const std::string& square) {
    ASSERT_TRUE(shown(mark)) << mark;
    EXPECT_NEAR(world(L + mark).x, world(L + square).x, 0.01f) << mark << " on " << square;
    EXPECT_NEAR(world(L + mark).y, world(L + square).y, 0.01f) << mark << " on " << square;
  }
  // Only the lines named show.
  void expectLines(const std::vector<std::string>& on) {
    for (const std::string& line : kLines)
      EXPECT_EQ(shown(line), std::find(on.begin(), on.end(), line) != on.end()) << line;
  }
  void dragPieceAway() { drag(L + "OPiece", engine::Vec2{270, 1380}); }
  engine::Vec2 oHome{};
};

TEST_F(Level287Test, TheLoosePieceShutsTheCornerWhileItLiesThere) {
  EXPECT_FALSE(usable("A1"));
  for (const std::string& s : kOpen) EXPECT_TRUE(usable(s)) << s;
  expectLines({});
  EXPECT_FALSE(shown("HiddenO"));
  EXPECT_FALSE(shown("HiddenX"));
  // Tapping the corner while the piece lies on it does nothing.
  tap(L + "A1");
  component<ButtonExtended>(L + "A1").OnPointerDown(nullptr);
  game.advance(2);
  EXPECT_FALSE(shown("HiddenX"));
  expectLines({});
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  // Off the corner it opens; back on, it shuts again.
  dragPieceAway();
  game.frames(2);
  EXPECT_TRUE(usable("A1"));
  drag(L + "OPiece", L + "A1");
  game.frames(2);
  EXPECT_FALSE(usable("A1"));
}

struct MoveCase {
  const char* name;
  const char* square;   // where X goes
  const char* oAnswer;  // where O answers
  const char* oLine;    // O's winning line
  bool pieceAwayFirst;  // the O piece dragged off the corner before the move
};

class Level287Moves : public Level287Test, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Level287Moves, EveryOpenSquareLetsOWinThenTheBoardClears) {
  const MoveCase& c = GetParam();
  if (c.pieceAwayFirst) {
    dragPieceAway();
    game.frames(2);
    ASSERT_TRUE(usable("A1"));
  }
  tap(L + c.square);
  expectOn("HiddenX", c.square);
  expectOn("HiddenO", c.oAnswer);
  expectLines({c.oLine});
  for (const std::string& s : kOpen) EXPECT_FALSE(usable(s)) << s;
  // The piece is back on its corner from the press.
  EXPECT_EQ(anchored(L + "OPiece"), oHome);
  game.frames(2);
  EXPECT_FALSE(usable("A1"));
  // Nothing more is played while O's win shows, not even the corner freed again.
  tap(L + kOpen[0]);
  dragPieceAway();
  game.frames(2);
  EXPECT_TRUE(usable("A1"));
  tap(L + "A1");
  game.advance(0.4f);
  EXPECT_TRUE(wrong().empty());
  expectOn("HiddenX", c.square);
  expectLines({c.oLine});
  game.advance(0.25f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (int i = 0; i < 300 && !wrong().empty(); ++i) game.frames(1);
  ASSERT_TRUE(wrong().empty());
  game.frames(1);
  EXPECT_FALSE(shown("HiddenO"));
  EXPECT_FALSE(shown("HiddenX"));
  expectLines({});
  for (const std::string& s : kOpen) EXPECT_TRUE(usable(s)) << s;
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // The board plays again: the same square loses the same way.
  tap(L + c.square);
  expectOn("HiddenO", c.oAnswer);
}

INSTANTIATE_TEST_SUITE_P(Moves, Level287Moves,
                         ::testing::Values(MoveCase{"BottomLeft", "C1", "C3", "Line1", false},
                                           MoveCase{"MiddleRight", "B3", "C1", "Line0", false},
                                           MoveCase{"BottomRight", "C3", "C1", "Line0", false},
                                           MoveCase{"BottomLeftWithThePieceAway", "C1", "C3", "Line1", true},
                                           MoveCase{"BottomRightWithThePieceAway", "C3", "C1", "Line0", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level287Test, TheFreedCornerWinsOnce) {
  dragPieceAway();
  game.frames(2);
  tap(L + "A1");
  expectOn("HiddenX", "A1");
  expectLines({"Line2"});
  EXPECT_FALSE(usable("A1"));
  for (const std::string& s : kOpen) EXPECT_FALSE(usable(s)) << s;
  EXPECT_FALSE(shown("HiddenO"));
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The piece put back and taken off again opens the corner; a second tap adds nothing.
  drag(L + "OPiece", L + "A1");
  dragPieceAway();
  game.frames(2);
  tap(L + "A1");
  tap(L + kOpen[1]);
  EXPECT_FALSE(shown("HiddenO"));
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

}  // namespace level287_test
