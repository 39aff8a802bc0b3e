/*
 * Drives LocalizeMe fields the way a scene does: a hub is set to a language and level, a label
 * gets the scene's text and font, the component's fields are filled while its object is held, and
 * one frame after the release lets it work. The table runs that path once per row, for the item
 * types and their fallbacks. The single tests below cover the log, language changes after the
 * start and upper-casing, and the last one calls formatWithOne without any scene. Expected texts
 * come from the files that LocalizedTest writes, so a change there shows up here.
 */
#include "core/localization/localize_me.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/log/log.h"
#include "tests/core/localization/localized_fixture.h"

namespace {

using core_test::LocalizedTest;
using Item = LocalizeMe::ItemType;

// Compared as a pointer, never as text, so a row could still expect an empty string.
constexpr const char* kKeeps = nullptr;

// One field and what it should show. Question, tip and end text rows go through levelIndex to a
// key: index 1 is level 12, so a question reads question_Joe12. customKey and special are copied
// to the component whatever the type.
struct MeRow {
  const char* name;
  Language lang;
  int levelIndex;  // in Joe: 1 is Joe12, 2 is Joe13
  Item type;
  const char* customKey;
  const char* special;
  const char* sceneText;
  // Goes into a static of LocalizeMe. Each row sets it, so a value left by an earlier row has no
  // effect.
  bool storeReady;
  const char* expected;  // kKeeps: the scene's text and font stay
};
// GoogleTest finds this through the argument's namespace and prints the row's name in a failure
// instead of its bytes.
void PrintTo(const MeRow& r, std::ostream* os) { *os << r.name; }

class LocalizeMeTable : public LocalizedTest, public ::testing::WithParamInterface<MeRow> {};

// The label starts with the scene's text and Scene Font, so both values tell whether the component
// wrote to it.
TEST_P(LocalizeMeTable, SetsTheTextOfItsTypeInTheLanguagesFont) {
  const auto& row = GetParam();
  // Comes before the component exists, so its first frame already reads the row's language and
  // level.
  hubAt(row.lang, row.levelIndex);
  LocalizeMe::storeInitialized = row.storeReady;
  engine::GameObject& g = ctx.createHeldObject("Field");
  engine::Label& label = sceneLabel(g, row.sceneText);
  auto& me = g.addComponent<LocalizeMe>();
  me.itemType = row.type;
  me.customKey = row.customKey;
  me.specialText1 = row.special;
  ctx.release(g);
  frames(1);
  // Must be tested first: a null pointer cannot be compared with the label's string as text.
  if (row.expected == kKeeps) {
    EXPECT_EQ(label.text(), row.sceneText);
    EXPECT_EQ(label.font(), "Scene Font");
  } else {
    EXPECT_EQ(label.text(), row.expected);
    // The rows use EN and TR alone. A row in a third language needs its own font name here, or it
    // is held against En Regular.
    EXPECT_EQ(label.font(), row.lang == Language::TR ? "Tr Regular" : "En Regular");
  }
}

constexpr Language EN = Language::EN;
constexpr Language TR = Language::TR;
// Titles take the index itself (7 gives LEVEL 7), while questions and tips take the level behind
// it, so EN at index 2 looks for question_Joe13, finds none and keeps the scene's text. End texts
// are upper-cased unless they hold a link tag. customWithLevel fills its key without a lookup:
// "menu_play {0}" gives "menu_play Joe12". With the store ready, "100 coins" stays as a real
// price, but "Loading..." is still replaced.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalizeMeTable,
    ::testing::Values(
        MeRow{"TitleIsTheLevelIndex", EN, 7, Item::title, "", "", "x", false, "LEVEL 7"},
        MeRow{"TitleInTurkish", TR, 3, Item::title, "", "", "x", false, "BÖLÜM 3"},
        MeRow{"Question", EN, 1, Item::question, "", "", "x", false, "Which one is heavier?"},
        MeRow{"QuestionInTurkish", TR, 1, Item::question, "", "", "x", false, "Hangisi daha ağır?"},
        MeRow{"QuestionMissingForTheLevel", EN, 2, Item::question, "", "", "x", false, kKeeps},
        MeRow{"HintUpperCased", EN, 1, Item::hint, "", "", "x", false, "THINK BIG"},
        MeRow{"HintTurkishDottedI", TR, 1, Item::hint, "", "", "x", false, "İÇİNE BAK"},
        MeRow{"Hint2TurkishDottedI", TR, 1, Item::hint2, "", "", "x", false, "DİKKATLİ OL"},
        MeRow{"Hint2", EN, 1, Item::hint2, "", "", "x", false, "LOOK INSIDE"},
        MeRow{"EndTextUpperCased", TR, 1, Item::endText, "", "", "x", false, "BU DEMİR"},
        MeRow{"EndTextWithLinkKeepsItsCase", EN, 2, Item::endText, "", "", "x", false,
              "tap <link=\"more\">here</link> for more"},
        MeRow{"EndTextWithLinkInTurkish", TR, 2, Item::endText, "", "", "x", false,
              "daha fazlası için <link=\"more\">buraya</link> dokun"},
        MeRow{"CustomWithLevelFormatsTheKeyItself", EN, 1, Item::customWithLevel, "menu_play {0}", "", "x", false,
              "menu_play Joe12"},
        MeRow{"Custom", TR, 1, Item::custom, "menu_play", "", "x", false, "Oyna"},
        MeRow{"CustomMissingKeyKeepsTheText", TR, 1, Item::custom, "nope", "", "Scene text", false, kKeeps},
        MeRow{"CustomWithOneSpecial", TR, 1, Item::customWithOneSpecial, "coins_left", "25", "x", false,
              "25 jeton kaldı"},
        MeRow{"CustomWithOneSpecialMissingKey", EN, 1, Item::customWithOneSpecial, "nope", "25", "Scene text", false,
              kKeeps},
        MeRow{"CustomWithOneSpecialBadFormat", EN, 1, Item::customWithOneSpecial, "bad_format", "25", "Scene text",
              false, kKeeps},
        MeRow{"ShopLoadingBeforeTheStore", TR, 1, Item::shopLoading, "", "", "100 coins", false, "Yükleniyor"},
        MeRow{"ShopLoadingStoreReadyKeepsItsText", EN, 1, Item::shopLoading, "", "", "100 coins", true, kKeeps},
        MeRow{"ShopLoadingStoreReadyStillLoading", TR, 1, Item::shopLoading, "", "", "Loading...", true,
              "Yükleniyor"},
        MeRow{"FontOnlyKeepsTheTextInTheLanguagesFont", TR, 1, Item::fontOnly, "", "", "içi 12", false, "içi 12"},
        MeRow{"UnknownTypeLeavesTheField", EN, 1, static_cast<Item>(42), "menu_play", "", "Scene text", false,
              kKeeps}),
    [](const auto& p) { return std::string(p.param.name); });

// Index 2 is level 13 and the files hold tips for level 12 only. The lookup fails, the scene's
// text stays and the log names the key once.
TEST_F(LocalizedTest, MissingTextsAreLogged) {
  hubAt(Language::EN, 2);
  engine::GameObject& g = ctx.createHeldObject("Tip");
  engine::Label& label = sceneLabel(g, "scene");
  g.addComponent<LocalizeMe>().itemType = Item::hint;
  ctx.release(g);
  engine::LogCapture log;
  frames(1);
  EXPECT_EQ(label.text(), "scene");
  EXPECT_EQ(log.count("no text \"tip1_Joe13\""), 1);
}

TEST_F(LocalizedTest, LocalizeMeFollowsEveryLanguageChange) {
  hubAt(Language::EN, 1);
  engine::GameObject& g = ctx.createHeldObject("Question");
  engine::Label& label = sceneLabel(g, "");
  g.addComponent<LocalizeMe>().itemType = Item::question;
  // A field whose scene is gone gets no more changes.
  engine::GameObject& gone = ctx.createHeldObject("Gone");
  sceneLabel(gone, "");
  gone.addComponent<LocalizeMe>().itemType = Item::question;
  ctx.release(g);
  ctx.release(gone);
  frames(1);
  EXPECT_EQ(label.text(), "Which one is heavier?");
  // Destroyed, with a frame to follow, before the language changes: a subscription that outlived
  // its component would be called on a dead object by the next change.
  ctx.destroy(gone);
  frames(1);

  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(label.text(), "Hangisi daha ağır?") << "at once, within the change";
  EXPECT_EQ(label.font(), "Tr Regular");
  ASSERT_TRUE(Strings::curLang(Language::EN));
  EXPECT_EQ(label.text(), "Which one is heavier?");
  EXPECT_EQ(label.font(), "En Regular");
}

// The object is switched off before the first frame, so its component has not started when the
// language changes, and the refresh must pass it by.
TEST_F(LocalizedTest, ALocalizeMeThatNeverStartedIsNotRefreshed) {
  hubAt(Language::EN, 1);
  engine::GameObject& g = ctx.createObject("Hidden");
  engine::Label& label = sceneLabel(g, "scene");
  g.addComponent<LocalizeMe>().itemType = Item::question;
  g.setActive(false);
  frames(1);
  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(label.text(), "scene");
}

// The two tips are different words, so the second text proves a new lookup with Turkish casing,
// not a new casing of the text on show.
TEST_F(LocalizedTest, TurkishUpperCasingFollowsTheLanguageChange) {
  hubAt(Language::EN, 1);
  engine::GameObject& g = ctx.createHeldObject("Tip");
  engine::Label& label = sceneLabel(g, "");
  g.addComponent<LocalizeMe>().itemType = Item::hint;
  ctx.release(g);
  frames(1);
  EXPECT_EQ(label.text(), "THINK BIG");
  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(label.text(), "İÇİNE BAK");
}

// Doubled braces stand for literal ones, so "{{0}} {0}" with "a" gives "{0} a". Another index, a
// brace without its partner or a format specifier gives nullopt rather than a partly filled text,
// and the table's bad_format row shows the field then keeping its own text.
TEST(FormatWithOne, TakesOnlyItsOneArgument) {
  EXPECT_EQ(formatWithOne("LEVEL {0}", "7"), "LEVEL 7");
  EXPECT_EQ(formatWithOne("{0}/{0}", "a"), "a/a");
  EXPECT_EQ(formatWithOne("{{0}} {0}", "a"), "{0} a");
  EXPECT_EQ(formatWithOne("no placeholder", "a"), "no placeholder");
  EXPECT_EQ(formatWithOne("{1}", "a"), std::nullopt);
  EXPECT_EQ(formatWithOne("{0", "a"), std::nullopt);
  EXPECT_EQ(formatWithOne("a } b", "a"), std::nullopt);
  EXPECT_EQ(formatWithOne("{0:D2}", "a"), std::nullopt);
}

}  // namespace
