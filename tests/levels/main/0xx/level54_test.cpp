// Level54 in Russian, on the Cyrillic keys (the Latin keys and the answers
// per language: letter_pad_test.cpp).
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "levels/main/0xx/level54.h"
#include "levels/main/letter_pad_fixture.h"

namespace level54_test {

class Level54Russian : public level_test::LetterPadTest {
 protected:
  Level54Russian() : LetterPadTest(engine::SystemLanguage::Russian) {}
  Level54& level() { return component<Level54>("Canvas/Level"); }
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

}  // namespace level54_test
