// The letter-pad levels through their scenes, one table for all of them:
// the Latin keys labelled and typed, the field, and the language's answer
// judged at OK. A level with a letter pad of its own adds its rows here.
#include <gtest/gtest.h>

#include <string>

#include "core/localization/strings.h"
#include "levels/main/0xx/level54.h"
#include "levels/main/0xx/level68.h"
#include "levels/main/1xx/level136.h"
#include "levels/main/letter_pad_fixture.h"

namespace letter_pad_test {

using level_test::LetterPadTest;
using level_test::LevelTest;

// What the level holds as typed, kept apart from the label.
template <class L>
std::string typedIn(LevelTest& t) {
  return t.component<L>("Canvas/Level").input();
}

struct LetterCase {
  const char* scene;
  std::string (*typed)(LevelTest&);
  Language language;
  const char* keys;    // Latin keys, in order
  const char* shown;   // the field then
  const char* retype;  // empty: shown is right; else it is wrong and retype wins
  bool clearFirst;     // before retyping
  // Started in this device language; else in English, switched to language.
  engine::SystemLanguage device = engine::SystemLanguage::English;
};

void PrintTo(const LetterCase& c, std::ostream* os) {
  *os << c.scene << " " << languageName(c.language) << " " << c.keys;
}

class LetterPad : public LetterPadTest, public ::testing::WithParamInterface<LetterCase> {
 protected:
  LetterPad() : LetterPadTest(GetParam().device) {}
};

TEST_P(LetterPad, TheTypedTextIsJudgedAgainstTheLanguagesAnswer) {
  const LetterCase& c = GetParam();
  if (c.device == engine::SystemLanguage::English) {
    ASSERT_TRUE(Strings::curLang(c.language) || Strings::curLang() == c.language);
  }
  open(c.scene);
  ASSERT_EQ(Strings::curLang(), c.language);
  EXPECT_TRUE(object(Pad + "Letters").activeInHierarchy());
  EXPECT_FALSE(object(Pad + "LettersRU").activeInHierarchy());
  type(c.keys);
  EXPECT_EQ(field(), c.shown);
  EXPECT_EQ(c.typed(*this), c.shown);
  tap(Pad + "Submit");
  if (*c.retype) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(field(), c.shown);
    EXPECT_EQ(c.typed(*this), c.shown);
    EXPECT_TRUE(interactable(Pad + "Submit"));
    if (c.clearFirst) {
      tap(Pad + "Clear");
      EXPECT_EQ(field(), "");
    }
    type(c.retype);
    EXPECT_EQ(field(), c.retype);
    tap(Pad + "Submit");
  }
  expectWonOnce();
}

constexpr auto kArabic = engine::SystemLanguage::Arabic;
constexpr auto L54 = &typedIn<Level54>;
constexpr auto L68 = &typedIn<Level68>;
constexpr auto L136 = &typedIn<Level136>;

// Level54 and Level136: one letter, a key replaces the one before it; E
// then G (B then G) leaves G, right where G is expected, else the
// language's letter alone then wins. Level68: the whole word of up to six
// letters against the answer; a wrong word stays until cleared.
INSTANTIATE_TEST_SUITE_P(
    Levels, LetterPad,
    ::testing::Values(
        LetterCase{"Joe154", L54, Language::EN, "EG", "G", "", false},
        LetterCase{"Joe154", L54, Language::TR, "EG", "G", "E", false},
        LetterCase{"Joe154", L54, Language::DE, "EG", "G", "E", false},
        LetterCase{"Joe154", L54, Language::PT, "EG", "G", "E", false},
        LetterCase{"Joe154", L54, Language::MS, "EG", "G", "E", false},
        LetterCase{"Joe154", L54, Language::FR, "EG", "G", "", false},
        LetterCase{"Joe154", L54, Language::VN, "EG", "G", "", false},
        LetterCase{"Joe154", L54, Language::JP, "EG", "G", "", false},
        LetterCase{"Joe154", L54, Language::CZ, "EG", "G", "", false},
        // Arabic shaping must not touch what the player types.
        LetterCase{"Joe154", L54, Language::AR, "G", "G", "", false, kArabic},
        LetterCase{"Joe168", L68, Language::EN, "G", "G", "", true},
        LetterCase{"Joe168", L68, Language::EN, "GG", "GG", "G", true},
        LetterCase{"Joe168", L68, Language::EN, "GAME", "GAME", "G", true},
        LetterCase{"Joe168", L68, Language::EN, "E", "E", "G", true},
        LetterCase{"Joe168", L68, Language::FR, "E", "E", "", true},
        LetterCase{"Joe168", L68, Language::FR, "G", "G", "E", true},
        LetterCase{"Joe168", L68, Language::VN, "E", "E", "", true},
        LetterCase{"Joe168", L68, Language::TR, "E", "E", "", true},
        LetterCase{"Joe168", L68, Language::TR, "EE", "EE", "E", true},
        LetterCase{"Joe168", L68, Language::IN, "E", "E", "", true},
        LetterCase{"Joe168", L68, Language::KR, "G", "G", "", true},
        LetterCase{"Joe168", L68, Language::AR, "E", "E", "G", true},
        LetterCase{"Joe168", L68, Language::AR, "GAME", "GAME", "G", true, kArabic},
        LetterCase{"Joe168", L68, Language::EN, "ABCDEFG", "ABCDEF", "G", true},
        // Unlike Level54, Polish, Indonesian, Malay and French take G here.
        LetterCase{"Betty236", L136, Language::EN, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::TR, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::ES, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::PT, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::DE, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::IT, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::RU, "BG", "G", "E", false},
        LetterCase{"Betty236", L136, Language::FR, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::PL, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::IN, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::MS, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::AR, "BG", "G", "", false},
        LetterCase{"Betty236", L136, Language::CZ, "BG", "G", "", false}),
    [](const auto& i) {
      const LetterCase& c = i.param;
      return std::string(c.scene) + "_" + std::string(languageName(c.language)) + "_" + c.keys +
             (c.device == engine::SystemLanguage::English ? "" : "_device");
    });

struct KeysCase {
  const char* scene;
  std::string (*typed)(LevelTest&);
};

class LetterKeys : public LetterPadTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(LetterKeys, TheLatinKeysAreLabelledAToZAndClearEmptiesTheField) {
  const KeysCase& c = GetParam();
  open(c.scene);
  EXPECT_TRUE(object(Pad + "Letters").activeSelf());
  EXPECT_FALSE(object(Pad + "LettersRU").activeSelf());
  for (char k = 'A'; k <= 'Z'; ++k) {
    engine::Label& label = keyLabel("Letters/" + std::string(1, k));
    EXPECT_EQ(label.text(), std::string(1, k));
    EXPECT_EQ(label.color(), engine::Color::black());
    EXPECT_FLOAT_EQ(label.fontSize(), 80);
  }
  type("G");
  tap(Pad + "Clear");
  EXPECT_EQ(field(), "");
  EXPECT_EQ(c.typed(*this), "");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, LetterKeys,
                         ::testing::Values(KeysCase{"Joe154", L54}, KeysCase{"Betty236", L136}),
                         [](const auto& i) { return std::string(i.param.scene); });

}  // namespace letter_pad_test
