// Level114 through its scene: the letter missing from the row hides in the
// picture and is dragged into its gap. English, Turkish and German each
// have their own letter and gap; in other languages nothing is placed,
// and only those three languages list the level at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level114.h"
#include "levels/drag_fixture.h"

namespace level114_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

struct LanguageCase {
  const char* name;
  engine::SystemLanguage language;
  const char* piece;  // the letter hidden in the picture
  const char* place;  // its gap in the row
  const char* letter;
};

const LanguageCase kOffered[] = {
    {"English", engine::SystemLanguage::English, "PieceEn", "Places/PlaceEn", "H"},
    {"Turkish", engine::SystemLanguage::Turkish, "PieceTr", "Places/PlaceTr", "Ç"},
    {"German", engine::SystemLanguage::German, "PieceDe", "Places/PlaceDe", "H"},
};

class Level114Test : public DragTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  Level114Test() : DragTest(GetParam().language) {}
  float x(const std::string& path) { return object(L + path).transform().position().x; }
};

using Level114Offered = Level114Test;

TEST_P(Level114Offered, TheHiddenLetterDraggedIntoItsGapWinsOnce) {
  const LanguageCase& c = GetParam();
  open("Agent214");
  auto snap = sound("snap", 0.5);
  AudioManager::instance()->sounds[SoundType::snap] = snap;
  // Only this language's letter and gap are there.
  for (const auto& other : kOffered) {
    EXPECT_EQ(object(L + other.piece).activeSelf(), other.piece == c.piece) << other.piece;
    EXPECT_EQ(object(L + other.place).activeSelf(), other.place == c.place) << other.place;
  }
  EXPECT_EQ(component<engine::Label>(L + c.place + "/Placed/Letter").text(), c.letter);
  // Dropped on a letter of the row it only springs back.
  drag(L + c.piece, L + "Letters/B");
  game.advance(1);
  EXPECT_TRUE(object(L + c.piece).activeSelf());
  EXPECT_TRUE(correct().empty());
  // Only the gap's "Player" tag places it.
  engine::GameObject& gap = object(L + c.place);
  gap.setTag("Untagged");
  drag(L + c.piece, L + c.place);
  game.advance(1);
  EXPECT_TRUE(object(L + c.piece).activeSelf());
  EXPECT_FALSE(object(L + c.place + "/Placed").activeSelf());
  gap.setTag("Player");

  ASSERT_TRUE(slideUntil(L + c.piece, L + c.place, [&] { return !object(L + c.piece).activeSelf(); }));
  EXPECT_TRUE(object(L + c.place + "/Placed").activeSelf());
  EXPECT_EQ(playing(snap), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(Level114::kWinDelay);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The letters still click, nothing more.
  tap(L + "Letters/A");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_P(Level114Offered, TheLevelIsOnTheLanguagesList) {
  const auto& agent = Strings::levels().at(Story::Agent);
  EXPECT_NE(std::find(agent.begin(), agent.end(), 214), agent.end());
}

INSTANTIATE_TEST_SUITE_P(Languages, Level114Offered, ::testing::ValuesIn(kOffered),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_P(Level114Test, TheRowReadsAToGAndItsLettersOnlyClick) {
  open("Agent214");
  auto click = sound("click", 0.5);
  AudioManager::instance()->sounds[SoundType::buttonClick] = click;
  const auto& buttons = component<Level114>("Canvas/Level").buttons;
  ASSERT_EQ(buttons.size(), 7u);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    auto& text = component<engine::Label>(L + "Letters/" + letter + "/text");
    EXPECT_EQ(text.text(), letter);
    EXPECT_EQ(text.fontSize(), 80);
    engine::Button* button = buttons[i].get();
    ASSERT_TRUE(button) << letter;
    EXPECT_EQ(text.gameObject().parent(), &button->gameObject());
  }
  tap(L + "Letters/G");
  game.frames(1);
  EXPECT_EQ(playing(click), 1);
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

TEST_P(Level114Test, TheGapStandsWhereTheLanguagesAlphabetMissesALetter) {
  const LanguageCase& c = GetParam();
  open("Agent214");
  if (std::string(c.letter) == "Ç") {
    // Turkish: the gap between C and D.
    EXPECT_LT(x("Letters/C"), x(c.place));
    EXPECT_LT(x(c.place), x("Letters/D"));
  } else {
    EXPECT_GT(x(c.place), x("Letters/G"));
  }
  for (const char* pair : {"AB", "BC", "DE", "EF", "FG"})
    EXPECT_NEAR(x(std::string("Letters/") + pair[1]) - x(std::string("Letters/") + pair[0]),
                x("Letters/B") - x("Letters/A"), 0.5f)
        << pair;
}

INSTANTIATE_TEST_SUITE_P(Languages, Level114Test, ::testing::ValuesIn(kOffered),
                         [](const auto& i) { return std::string(i.param.name); });

// Languages without a piece of their own show the English row and letter,
// which no longer react; these languages do not list the level.
class Level114Elsewhere : public DragTest, public ::testing::WithParamInterface<engine::SystemLanguage> {
 protected:
  Level114Elsewhere() : DragTest(GetParam()) {}
};

TEST_P(Level114Elsewhere, NoLetterIsPlacedAndNoListHoldsTheLevel) {
  const auto& agent = Strings::levels().at(Story::Agent);
  EXPECT_EQ(std::find(agent.begin(), agent.end(), 214), agent.end());
  EXPECT_NE(std::find(agent.begin(), agent.end(), 213), agent.end()) << "the level before it is listed";
  open("Agent214");
  EXPECT_TRUE(object(L + "PieceEn").activeSelf());
  drag(L + "PieceEn", L + "Places/PlaceEn");
  game.advance(2);
  EXPECT_TRUE(object(L + "PieceEn").activeSelf());
  EXPECT_FALSE(object(L + "Places/PlaceEn/Placed").activeSelf());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level114Elsewhere,
                         ::testing::Values(engine::SystemLanguage::Spanish, engine::SystemLanguage::Arabic),
                         [](const auto& i) { return std::string(engine::toString(i.param)); });

}  // namespace level114_test
