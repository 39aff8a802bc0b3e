// Level68 through its scene: a word of at most six letters, judged whole
// against the language's answer; Russian types on Cyrillic keys.
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level68.h"
#include "levels/level_fixture.h"

namespace {

using level_test::LevelTest;

const std::string Pad = "Canvas/Level/LetterPad/";

class Level68Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  Level68& level() { return component<Level68>("Canvas/Level"); }
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  void typeLatin(const std::string& letters) {
    for (char c : letters) tap(Pad + "Letters/" + std::string(1, c));
  }
  void expectWonOnce() {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_FALSE(interactable(Pad + "Submit"));
    tap(Pad + "Submit");
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_GT(runUntilPassed(), 0);
    game.advance(1);
    EXPECT_EQ(passes(), 1);
  }
};

struct WordCase {
  Language language;
  const char* typed;
  bool right;
};

class Level68Word : public Level68Test, public ::testing::WithParamInterface<WordCase> {};

// A wrong word stays typed; clear and the language's letter then win.
TEST_P(Level68Word, TheWholeWordIsComparedWithTheLanguagesAnswer) {
  const WordCase& c = GetParam();
  open("Joe168");
  ASSERT_TRUE(Strings::curLang(c.language) || Strings::curLang() == c.language);
  typeLatin(c.typed);
  EXPECT_EQ(field(), c.typed);
  tap(Pad + "Submit");
  if (!c.right) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(level().input(), c.typed);
    tap(Pad + "Clear");
    EXPECT_EQ(field(), "");
    typeLatin(level().correctValue());
    tap(Pad + "Submit");
  }
  expectWonOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Level68Word,
    ::testing::Values(WordCase{Language::EN, "G", true}, WordCase{Language::EN, "GG", false},
                      WordCase{Language::EN, "GAME", false}, WordCase{Language::EN, "E", false},
                      WordCase{Language::FR, "E", true}, WordCase{Language::FR, "G", false},
                      WordCase{Language::VN, "E", true}, WordCase{Language::TR, "E", true},
                      WordCase{Language::TR, "EE", false}, WordCase{Language::IN, "E", true},
                      WordCase{Language::KR, "G", true}, WordCase{Language::AR, "E", false}),
    [](const auto& i) {
      return std::to_string(static_cast<int>(i.param.language)) + "_" + i.param.typed;
    });

TEST_F(Level68Test, ASeventhLetterIsRefused) {
  open("Joe168");
  typeLatin("ABCDEFG");
  EXPECT_EQ(field(), "ABCDEF");
  tap(Pad + "Clear");
  typeLatin("G");
  EXPECT_EQ(field(), "G");
}

class Level68Russian : public Level68Test {
 protected:
  Level68Russian() : Level68Test(engine::SystemLanguage::Russian) {}
};

// Six Cyrillic letters are twelve bytes: the limit counts letters.
TEST_F(Level68Russian, SixCyrillicLettersFitAndTheCyrillicEWins) {
  open("Joe168");
  ASSERT_EQ(Strings::curLang(), Language::RU);
  EXPECT_FALSE(object(Pad + "Letters").activeSelf());
  for (const char* k : {"Я", "Б", "Л", "О", "К", "И", "Ж"}) tap(Pad + "LettersRU/" + k);
  EXPECT_EQ(field(), "ЯБЛОКИ");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  tap(Pad + "Clear");
  tap(Pad + "LettersRU/Е");
  tap(Pad + "Submit");
  expectWonOnce();
}

class Level68Arabic : public Level68Test {
 protected:
  Level68Arabic() : Level68Test(engine::SystemLanguage::Arabic) {}
};

TEST_F(Level68Arabic, TheTypedWordShowsAsTypedAndIsJudgedOnIt) {
  open("Joe168");
  ASSERT_EQ(Strings::curLang(), Language::AR);
  typeLatin("GAME");
  EXPECT_EQ(field(), "GAME");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  tap(Pad + "Clear");
  typeLatin("G");
  tap(Pad + "Submit");
  expectWonOnce();
}

}  // namespace
