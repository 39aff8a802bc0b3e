// Level125 through its scene: the pieces of "victory" tapped in their order
// write the word; a piece out of turn is wrong, and when the wrong effect
// has gone every piece is back and the word is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/level_fixture.h"

namespace level125_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";

class Level125Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  std::string word() { return component<engine::Label>(L + "Word").text(); }
  std::string caption(const std::string& piece) { return component<engine::Label>(L + piece + "/Caption").text(); }
  bool shown(const std::string& piece) { return object(L + piece).activeSelf(); }
  bool clickable(const std::string& piece) { return component<engine::Button>(L + piece).enabled(); }
};

struct WrongCase {
  const char* name;
  std::vector<std::string> before;  // right taps first
  std::string outOfTurn;
  std::string wordBefore;
};

class Level125Wrong : public Level125Test, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(Level125Wrong, APieceOutOfTurnIsWrongAndTheWordStartsAgainAfterTheEffect) {
  const WrongCase& c = GetParam();
  open("Agent225");
  for (const std::string& piece : c.before) tap(L + piece);
  EXPECT_EQ(word(), c.wordBefore);
  tap(L + c.outOfTurn);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + c.outOfTurn), object("Canvas/Level"));
  EXPECT_TRUE(shown(c.outOfTurn));
  EXPECT_EQ(word(), c.wordBefore);
  for (const char* piece : {"Vic", "To", "Ry"}) EXPECT_FALSE(clickable(piece)) << piece;
  // Frozen while the effect lasts: a tap on a shown piece does nothing.
  tap(L + c.outOfTurn);
  EXPECT_EQ(wrong().size(), 1u);
  game.advance(1.2f);
  ASSERT_TRUE(wrong().empty());
  for (const char* piece : {"Vic", "To", "Ry"}) {
    EXPECT_TRUE(shown(piece)) << piece;
    EXPECT_TRUE(clickable(piece)) << piece;
  }
  EXPECT_EQ(word(), "");
  // From the start again, the right order wins.
  for (const char* piece : {"Vic", "To", "Ry"}) tap(L + piece);
  EXPECT_EQ(word(), "victory");
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, Level125Wrong,
                         ::testing::Values(WrongCase{"RyFirst", {}, "Ry", ""}, WrongCase{"ToFirst", {}, "To", ""},
                                           WrongCase{"RyAfterVic", {"Vic"}, "Ry", "vic"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level125Test, ThePiecesInOrderWriteTheWordAndWinOnceASecondLater) {
  open("Agent225");
  tap(L + "Vic");
  EXPECT_EQ(word(), "vic");
  EXPECT_FALSE(shown("Vic"));
  tap(L + "To");
  EXPECT_EQ(word(), "victo");
  EXPECT_FALSE(shown("To"));
  tap(L + "Ry");
  EXPECT_EQ(word(), "victory");
  EXPECT_FALSE(shown("Ry"));
  EXPECT_TRUE(wrong().empty());
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

class Level125Turkish : public Level125Test {
 protected:
  Level125Turkish() : Level125Test(engine::SystemLanguage::Turkish) {}
};

// The pieces and the word are the language's own.
TEST_F(Level125Turkish, ThePiecesSpellTheLanguagesWord) {
  open("Agent225");
  ASSERT_EQ(Strings::curLang(), Language::TR);
  EXPECT_EQ(caption("Vic"), "za");
  EXPECT_EQ(caption("To"), "fe");
  EXPECT_EQ(caption("Ry"), "r");
  for (const char* piece : {"Vic", "To", "Ry"}) tap(L + piece);
  EXPECT_EQ(word(), "zafer");
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace level125_test
