// Level112 through its scene: the river crossing. Loading or unloading
// that leaves the sheep with the wolf or with the lettuce on a bank shows
// the wrong effect there and, when it is gone, sets everything back on the
// right bank; the seven crossings win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level112.h"
#include "levels/drag_fixture.h"

namespace level112_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Boat = L + "Boat";
const char* const kItems[] = {"Sheep", "Wolf", "Lettuce"};

// A step of play: "cross" taps the boat and waits out the crossing; any
// other step taps that picture ("SheepRight", "Boat/Wolf").
using Play = std::vector<std::string>;
const Play kSheepOver = {"SheepRight", "cross", "Boat/Sheep", "cross"};

Play operator+(Play a, const Play& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Level112Test : public DragTest {
 protected:
  void play(const Play& steps) {
    for (const std::string& s : steps) {
      if (s == "cross") {
        tap(Boat);
        game.advance(Level112::kCrossSeconds + 0.1);
      } else {
        tap(L + s);
        game.frames(2);
      }
    }
  }
  // Where each item is, as its shown picture says: "L", "R", "B", or "?"
  // when not exactly one picture is shown.
  std::string where(const std::string& item) {
    std::string at;
    if (object(L + item + "Left").activeSelf()) at += "L";
    if (object(L + item + "Right").activeSelf()) at += "R";
    if (object(Boat + "/" + item).activeSelf()) at += "B";
    return at.size() == 1 ? at : "?";
  }
  std::string layout() { return where("Sheep") + where("Wolf") + where("Lettuce"); }
  float boatX() { return object(Boat).transform().position().x; }
  float bankX(const char* side) { return object(L + "Boat" + side).transform().position().x; }
  void expectStartState() {
    auto& level = component<Level112>("Canvas/Level");
    EXPECT_EQ(layout(), "RRR");
    EXPECT_FALSE(level.isOnLeft);
    EXPECT_FALSE(level.isFloating);
    EXPECT_NEAR(boatX(), bankX("Right"), 0.01f);
    EXPECT_TRUE(interactable(Boat));
    for (const char* item : kItems) EXPECT_TRUE(interactable(L + item + "Right")) << item;
  }
};

TEST_F(Level112Test, TheSceneStartsAsTheResetLeavesIt) {
  open("Agent212");
  expectStartState();
}

struct LossCase {
  const char* name;
  Play play;
  const char* effectAt;  // the picture the wrong effect stands at
};

class Level112Loss : public Level112Test, public ::testing::WithParamInterface<LossCase> {};

TEST_P(Level112Loss, ShowsTheWrongEffectThereAndThenStartsAgain) {
  open("Agent212");
  play(GetParam().play);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  expectAt(wrong()[0]->gameObject(), object(L + GetParam().effectAt), object("Canvas/Level"));
  // Until the reset nothing moves: a lost crossing cannot be played on.
  std::string lost = layout();
  tap(Boat);
  for (const char* item : kItems)
    for (const std::string& at : {L + item + "Left", L + item + "Right", Boat + "/" + item})
      if (object(at).activeInHierarchy()) tap(at);
  game.frames(2);
  EXPECT_EQ(layout(), lost);
  EXPECT_FALSE(component<Level112>("Canvas/Level").isFloating);
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  ASSERT_TRUE(wrong().empty());
  game.frames(1);
  expectStartState();
  EXPECT_EQ(passes(), 0);
  // And it can be played again from the start.
  play({"SheepRight", "cross"});
  EXPECT_EQ(layout(), "BRR");
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Level112Loss,
    ::testing::Values(
        LossCase{"LettuceFirstLeavesTheSheepWithTheWolf", {"LettuceRight"}, "SheepRight"},
        LossCase{"WolfFirstLeavesTheSheepWithTheLettuce", {"WolfRight"}, "LettuceRight"},
        LossCase{"TheWolfUnloadedBesideTheSheep", kSheepOver + Play{"WolfRight", "cross", "Boat/Wolf"}, "SheepLeft"},
        LossCase{"TheLettuceUnloadedBesideTheSheep", kSheepOver + Play{"LettuceRight", "cross", "Boat/Lettuce"},
                 "LettuceLeft"},
        // The boat lying at the bank does not protect the pair on it.
        LossCase{"TheSheepBroughtBackToTheLettuce",
                 kSheepOver + Play{"WolfRight", "cross", "SheepLeft", "cross", "Boat/Sheep"}, "LettuceRight"},
        LossCase{"TheSheepBroughtBackToTheWolf",
                 kSheepOver + Play{"LettuceRight", "cross", "SheepLeft", "cross", "Boat/Sheep"}, "SheepRight"}),
    [](const auto& i) { return std::string(i.param.name); });

struct SafeCase {
  const char* name;
  Play play;
  const char* layout;  // sheep, wolf, lettuce
};

class Level112Safe : public Level112Test, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(Level112Safe, IsNoLossAndLeavesEveryoneWhereTheyWent) {
  open("Agent212");
  play(GetParam().play);
  EXPECT_EQ(layout(), GetParam().layout);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Level112Safe,
    ::testing::Values(SafeCase{"TheSheepAboard", {"SheepRight"}, "BRR"},
                      SafeCase{"TheBoatCrossesEmpty", {"cross", "cross"}, "RRR"},
                      SafeCase{"TheSheepOverAndTheBoatBack", kSheepOver, "LRR"},
                      // Wolf ashore, sheep aboard, in one tap.
                      SafeCase{"ASwapAtTheLeftBank", kSheepOver + Play{"WolfRight", "cross", "SheepLeft"}, "BLR"},
                      SafeCase{"TheWolfWithTheLettuce",
                               kSheepOver + Play{"WolfRight", "cross", "SheepLeft", "cross", "LettuceRight",
                                                 "cross", "Boat/Lettuce"},
                               "RLL"},
                      SafeCase{"TheOtherOrdersSwap",
                               kSheepOver + Play{"LettuceRight", "cross", "SheepLeft", "cross", "WolfRight"}, "RBL"},
                      // The far bank's items take no taps.
                      SafeCase{"AFarBankItemTapped", {"SheepRight", "cross", "WolfRight", "LettuceRight"}, "BRR"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level112Test, TheBoatTakesASecondToCrossAndTakesNoTapsOnTheWay) {
  open("Agent212");
  auto& level = component<Level112>("Canvas/Level");
  play({"SheepRight"});
  tap(Boat);
  game.advance(0.5);
  EXPECT_TRUE(level.isFloating);
  EXPECT_FALSE(component<engine::Button>(Boat).enabled());
  float half = boatX();
  EXPECT_LT(half, bankX("Right") - 20);
  EXPECT_GT(half, bankX("Left") + 20);
  // Neither the cargo nor the banks nor the boat react while it floats.
  for (const std::string& s : {Boat + "/Sheep", L + "WolfRight", L + "LettuceRight", Boat}) tap(s);
  game.frames(2);
  EXPECT_EQ(layout(), "BRR");
  game.advance(0.6);
  EXPECT_FALSE(level.isFloating);
  EXPECT_TRUE(level.isOnLeft);
  EXPECT_TRUE(component<engine::Button>(Boat).enabled());
  EXPECT_NEAR(boatX(), bankX("Left"), 0.01f);
  play({"Boat/Sheep"});
  EXPECT_EQ(layout(), "LRR");
}

TEST_F(Level112Test, TheSevenCrossingsWinOnceAndLaterTapsChangeNothing) {
  open("Agent212");
  play(kSheepOver + Play{"WolfRight", "cross", "SheepLeft", "cross", "LettuceRight", "cross", "Boat/Lettuce",
                         "cross", "SheepRight", "cross"});
  EXPECT_TRUE(correct().empty());
  play({"Boat/Sheep"});
  EXPECT_EQ(layout(), "LLL");
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Loading one again would leave a pair on the bank: it is not taken.
  play({"WolfLeft", "LettuceLeft", "cross"});
  EXPECT_EQ(layout(), "LLL");
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// The longest question of these levels stays inside its box in every
// language, clear of the top bar above and the river below.
TEST_F(Level112Test, TheQuestionFitsItsBoxInEveryLanguage) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(languageName(language)));
    ASSERT_TRUE(Strings::curLang(language));
    open("Agent212");
    // Set as LocalizeMe sets it (Arabic shaped, a line feed after each line).
    auto& question = component<engine::Label>(L + "Question");
    question.setWordWrap(true);
    Strings::SetText(question, Strings::cur().at("question_Agent212"));
    const engine::TextLayout& layout = question.layout();
    int first = static_cast<int>(layout.lines.size()), last = -1;
    for (const auto& run : layout.runs) {
      first = std::min(first, layout.characterInfo[run.firstCharacterIndex].line);
      last = std::max(last, layout.characterInfo[run.firstCharacterIndex].line);
    }
    ASSERT_GE(last, 0);
    const engine::Rect box = question.transform().rect();
    EXPECT_LE(layout.lines[first].top, box.y + box.height + 0.5f);
    EXPECT_GE(layout.lines[last].top - layout.lines[last].height, box.y - 0.5f);
  }
  Strings::curLang(Language::EN);
}

}  // namespace level112_test
