// Level54 through its scene: one letter, the expected one by language; a
// key replaces the letter before it; Russian types on Cyrillic keys.
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level54.h"
#include "levels/level_fixture.h"

namespace {

using level_test::LevelTest;

const std::string Pad = "Canvas/Level/LetterPad/";

class Level54Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  Level54& level() { return component<Level54>("Canvas/Level"); }
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  void typeLatin(const std::string& letters) {
    for (char c : letters) tap(Pad + "Letters/" + std::string(1, c));
  }
  engine::Label& keyLabel(const std::string& key) { return *object(Pad + key).find("text")->getComponent<engine::Label>(); }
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

struct LetterCase {
  Language language;
  char expected;
};

class Level54Letter : public Level54Test, public ::testing::WithParamInterface<LetterCase> {};

// E then G leaves G: right where G is expected; elsewhere wrong, the G
// stays, and a single E (replacing it) wins.
TEST_P(Level54Letter, ANewKeyReplacesTheLetterAndOnlyTheLanguagesLetterWins) {
  const LetterCase& c = GetParam();
  open("Joe154");
  ASSERT_TRUE(Strings::curLang(c.language) || Strings::curLang() == c.language);
  typeLatin("EG");
  EXPECT_EQ(field(), "G");
  EXPECT_EQ(level().input(), "G");
  tap(Pad + "Submit");
  if (c.expected != 'G') {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(field(), "G");
    EXPECT_TRUE(interactable(Pad + "Submit"));
    typeLatin(std::string(1, c.expected));
    EXPECT_EQ(field(), std::string(1, c.expected));
    tap(Pad + "Submit");
  }
  expectWonOnce();
}

INSTANTIATE_TEST_SUITE_P(Languages, Level54Letter,
                         ::testing::Values(LetterCase{Language::EN, 'G'}, LetterCase{Language::TR, 'E'},
                                           LetterCase{Language::DE, 'E'}, LetterCase{Language::PT, 'E'},
                                           LetterCase{Language::MS, 'E'}, LetterCase{Language::FR, 'G'},
                                           LetterCase{Language::VN, 'G'}, LetterCase{Language::JP, 'G'},
                                           LetterCase{Language::CZ, 'G'}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.language)); });

TEST_F(Level54Test, TheLatinKeysAreLabelledAToZAndClearEmptiesTheField) {
  open("Joe154");
  EXPECT_TRUE(object(Pad + "Letters").activeSelf());
  EXPECT_FALSE(object(Pad + "LettersRU").activeSelf());
  for (char c = 'A'; c <= 'Z'; ++c) {
    engine::Label& label = keyLabel("Letters/" + std::string(1, c));
    EXPECT_EQ(label.text(), std::string(1, c));
    EXPECT_EQ(label.color(), engine::Color::black());
    EXPECT_FLOAT_EQ(label.fontSize(), 80);
  }
  typeLatin("Q");
  tap(Pad + "Clear");
  EXPECT_EQ(field(), "");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
}

class Level54Russian : public Level54Test {
 protected:
  Level54Russian() : Level54Test(engine::SystemLanguage::Russian) {}
};

TEST_F(Level54Russian, TheCyrillicKeysShowInTheRussianBoldFontAndTheCyrillicEWins) {
  open("Joe154");
  ASSERT_EQ(Strings::curLang(), Language::RU);
  EXPECT_FALSE(object(Pad + "Letters").activeSelf());
  EXPECT_TRUE(object(Pad + "LettersRU").activeSelf());
  ASSERT_EQ(level().buttons_ru.size(), 33u);
  std::string alphabet(Level54::russianAlphabet);
  for (std::size_t i = 0; i < 33; ++i) {
    std::string letter = LevelMechanisms::LetterAt(alphabet, i);
    engine::Label& label = keyLabel("LettersRU/" + letter);
    EXPECT_EQ(label.text(), letter);
    EXPECT_EQ(label.font(), Strings::fontsBold().at(Language::RU));
  }
  // The Latin E of the design's default no Russian key types; the scene
  // expects the Cyrillic one.
  EXPECT_EQ(Level54().correctValue_ru, "E");
  EXPECT_EQ(level().correctValue(), "Е");
  tap(Pad + "LettersRU/Ё");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  tap(Pad + "LettersRU/Е");
  EXPECT_EQ(field(), "Е");
  tap(Pad + "Submit");
  expectWonOnce();
}

class Level54Arabic : public Level54Test {
 protected:
  Level54Arabic() : Level54Test(engine::SystemLanguage::Arabic) {}
};

TEST_F(Level54Arabic, TheTypedLetterShowsAsTypedAndWins) {
  open("Joe154");
  ASSERT_EQ(Strings::curLang(), Language::AR);
  typeLatin("G");
  EXPECT_EQ(field(), "G");
  tap(Pad + "Submit");
  expectWonOnce();
}

}  // namespace
