// Level68 in Russian, on the Cyrillic keys (the Latin keys and the answers
// per language: letter_pad_test.cpp).
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "levels/main/letter_pad_fixture.h"

namespace level68_test {

class Level68Russian : public level_test::LetterPadTest {
 protected:
  Level68Russian() : LetterPadTest(engine::SystemLanguage::Russian) {}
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

}  // namespace level68_test
