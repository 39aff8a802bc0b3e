// Level136 through its scene: one letter on the Latin keys, the expected one
// by language; a key replaces the letter before it.
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level136.h"
#include "levels/level_fixture.h"

namespace {

using level_test::LevelTest;

const std::string Pad = "Canvas/Level/LetterPad/";

class Level136Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  Level136& level() { return component<Level136>("Canvas/Level"); }
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  void type(const std::string& letters) {
    for (char c : letters) tap(Pad + "Letters/" + std::string(1, c));
  }
  engine::Label& keyLabel(char key) {
    return *object(Pad + "Letters/" + std::string(1, key)).find("text")->getComponent<engine::Label>();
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

struct LetterCase {
  Language language;
  char expected;
};

class Level136Letter : public Level136Test, public ::testing::WithParamInterface<LetterCase> {};

// B then G leaves G: right where G is expected; elsewhere wrong at the
// field, the G stays, and the language's letter alone then wins.
TEST_P(Level136Letter, ANewKeyReplacesTheLetterAndOnlyTheLanguagesLetterWins) {
  const LetterCase& c = GetParam();
  open("Betty236");
  ASSERT_TRUE(Strings::curLang(c.language) || Strings::curLang() == c.language);
  EXPECT_TRUE(object(Pad + "Letters").activeInHierarchy());
  EXPECT_FALSE(object(Pad + "LettersRU").activeInHierarchy());
  type("BG");
  EXPECT_EQ(field(), "G");
  EXPECT_EQ(level().input(), "G");
  tap(Pad + "Submit");
  if (c.expected != 'G') {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(field(), "G");
    EXPECT_TRUE(interactable(Pad + "Submit"));
    type(std::string(1, c.expected));
    EXPECT_EQ(field(), std::string(1, c.expected));
    tap(Pad + "Submit");
  }
  expectWonOnce();
}

// Unlike Level54, Polish, Indonesian, Malay and French take G here.
INSTANTIATE_TEST_SUITE_P(Languages, Level136Letter,
                         ::testing::Values(LetterCase{Language::EN, 'G'}, LetterCase{Language::TR, 'E'},
                                           LetterCase{Language::ES, 'E'}, LetterCase{Language::PT, 'E'},
                                           LetterCase{Language::DE, 'E'}, LetterCase{Language::IT, 'E'},
                                           LetterCase{Language::RU, 'E'}, LetterCase{Language::FR, 'G'},
                                           LetterCase{Language::PL, 'G'}, LetterCase{Language::IN, 'G'},
                                           LetterCase{Language::MS, 'G'}, LetterCase{Language::AR, 'G'},
                                           LetterCase{Language::CZ, 'G'}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.language)); });

TEST_F(Level136Test, TheKeysAreLabelledAToZAndClearEmptiesTheField) {
  open("Betty236");
  ASSERT_EQ(level().buttons.size(), 26u);
  for (char c = 'A'; c <= 'Z'; ++c) {
    engine::Label& label = keyLabel(c);
    EXPECT_EQ(label.text(), std::string(1, c));
    EXPECT_EQ(label.color(), engine::Color::black());
    EXPECT_FLOAT_EQ(label.fontSize(), 80);
  }
  type("G");
  tap(Pad + "Clear");
  EXPECT_EQ(field(), "");
  EXPECT_EQ(level().input(), "");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
}

class Level136Russian : public Level136Test {
 protected:
  Level136Russian() : Level136Test(engine::SystemLanguage::Russian) {}
};

// Started in Russian: still the Latin keys, in their own font, and the
// Latin E wins.
TEST_F(Level136Russian, TheLatinKeysServeAndTheLatinEWins) {
  open("Betty236");
  ASSERT_EQ(Strings::curLang(), Language::RU);
  EXPECT_TRUE(object(Pad + "Letters").activeInHierarchy());
  EXPECT_FALSE(object(Pad + "LettersRU").activeInHierarchy());
  EXPECT_EQ(keyLabel('E').text(), "E");
  EXPECT_NE(keyLabel('E').font(), Strings::fontsBold().at(Language::RU));
  EXPECT_EQ(level().correctValue(), "E");
  type("G");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  type("E");
  tap(Pad + "Submit");
  expectWonOnce();
}

}  // namespace
