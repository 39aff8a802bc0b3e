// Level136 in Russian: the Latin keys serve every language (the answers per
// language: letter_pad_test.cpp).
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "levels/main/1xx/level136.h"
#include "levels/main/letter_pad_fixture.h"

namespace level136_test {

class Level136Russian : public level_test::LetterPadTest {
 protected:
  Level136Russian() : LetterPadTest(engine::SystemLanguage::Russian) {}
};

// Started in Russian: still the Latin keys, in their own font, and the
// Latin E wins.
TEST_F(Level136Russian, TheLatinKeysServeAndTheLatinEWins) {
  open("Betty236");
  ASSERT_EQ(Strings::curLang(), Language::RU);
  EXPECT_TRUE(object(Pad + "Letters").activeInHierarchy());
  EXPECT_FALSE(object(Pad + "LettersRU").activeInHierarchy());
  EXPECT_EQ(keyLabel("Letters/E").text(), "E");
  EXPECT_NE(keyLabel("Letters/E").font(), Strings::fontsBold().at(Language::RU));
  EXPECT_EQ(component<Level136>("Canvas/Level").correctValue(), "E");
  type("G");
  tap(Pad + "Submit");
  EXPECT_EQ(wrong().size(), 1u);
  type("E");
  tap(Pad + "Submit");
  expectWonOnce();
}

}  // namespace level136_test
