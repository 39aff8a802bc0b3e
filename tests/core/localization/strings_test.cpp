/*
 * Tests Strings from the choice of a language to the text on a label. The first cases follow the
 * language through preferences, system language and restart, the next ones load good and bad
 * files, and the rest cover fonts, Arabic shaping and upper-casing. Strings loads on first use, so
 * a case that needs another system language or data folder sets it before its first read. The
 * written-file cases use their own folder, and the last test runs over the game's own assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/text/arabic.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "tests/core/core_fixture.h"
#include "support/source_dirs.h"

namespace {

using core_test::CoreTest;

class StringsTest : public CoreTest {};

// An empty stored leaves the preference unset, so the system language decides. A number is written
// as it is, even if it names no language.
struct LangRow {
  const char* name;
  std::optional<int> stored;  // "lang"
  engine::SystemLanguage system;
  Language expected;
};
void PrintTo(const LangRow& r, std::ostream* os) { *os << r.name; }

class CurLangResolution : public CoreTest, public ::testing::WithParamInterface<LangRow> {};

TEST_P(CurLangResolution, ReadsStoredThenSystemLanguage) {
  const auto& row = GetParam();
  // Prepares the context again with the row's system language. This and the stored value must be
  // in place before curLang() is called, as that call does the resolving.
  core_test::prepareContext(tmp.path(), clock, row.system);
  if (row.stored) engine::preferences().setInt("lang", *row.stored);
  EXPECT_EQ(Strings::curLang(), row.expected);
  if (row.stored)
    EXPECT_EQ(engine::preferences().getInt("lang", -1), *row.stored) << "the stored value stays";
  else
    EXPECT_FALSE(engine::preferences().hasKey("lang")) << "nothing is stored";
}

using S = engine::SystemLanguage;
// A stored number that names a language beats the system: 1 gives TR on a German system. 8 is the
// number of CNS and reads as EN. 42 and -1 name no language, so the system decides, and Russian
// gives RU. System languages without a counterpart in the game end at EN, as does Chinese unless
// it is the traditional one.
INSTANTIATE_TEST_SUITE_P(
    Table, CurLangResolution,
    ::testing::Values(LangRow{"StoredWins", 1, S::German, Language::TR},
                      LangRow{"StoredCnsReadsAsEn", 8, S::Chinese, Language::EN},
                      LangRow{"StoredNonsenseIsIgnored", 42, S::Russian, Language::RU},
                      LangRow{"StoredNegativeIsIgnored", -1, S::Unknown, Language::EN},
                      LangRow{"Arabic", {}, S::Arabic, Language::AR},
                      LangRow{"Czech", {}, S::Czech, Language::CZ},
                      LangRow{"French", {}, S::French, Language::FR},
                      LangRow{"German", {}, S::German, Language::DE},
                      LangRow{"Indonesian", {}, S::Indonesian, Language::IN},
                      LangRow{"Italian", {}, S::Italian, Language::IT},
                      LangRow{"Japanese", {}, S::Japanese, Language::JP},
                      LangRow{"Korean", {}, S::Korean, Language::KR},
                      LangRow{"Polish", {}, S::Polish, Language::PL},
                      LangRow{"Portuguese", {}, S::Portuguese, Language::PT},
                      LangRow{"Russian", {}, S::Russian, Language::RU},
                      LangRow{"Spanish", {}, S::Spanish, Language::ES},
                      LangRow{"Thai", {}, S::Thai, Language::TH},
                      LangRow{"Turkish", {}, S::Turkish, Language::TR},
                      LangRow{"Vietnamese", {}, S::Vietnamese, Language::VN},
                      LangRow{"TraditionalChinese", {}, S::ChineseTraditional, Language::CNT},
                      LangRow{"SimplifiedChineseFallsBack", {}, S::ChineseSimplified, Language::EN},
                      LangRow{"ChineseFallsBack", {}, S::Chinese, Language::EN},
                      LangRow{"HindiFallsBack", {}, S::Hindi, Language::EN},
                      LangRow{"MalayFallsBack", {}, S::Malay, Language::EN},
                      LangRow{"UnknownFallsBack", {}, S::Unknown, Language::EN}),
    [](const auto& p) { return std::string(p.param.name); });

// A fresh context has loaded nothing, and asking for the texts brings in the level lists as well.
TEST_F(StringsTest, FirstReadLoadsTheLanguageFiles) {
  EXPECT_FALSE(Strings::dataReaderInited());
  EXPECT_EQ(Strings::CurStringFileName(), "strings_en.json");
  EXPECT_EQ(Strings::CurLevelFileName(), "levels_en.json");
  EXPECT_EQ(Strings::cur().at("level_title"), "Level");
  EXPECT_TRUE(Strings::dataReaderInited());
  EXPECT_EQ(Strings::levels().at(Story::Joe), (std::vector<int>{0, 12, 13, 999}));
  // A story missing from the file has no key at all, rather than an empty list, so callers must
  // check before using at().
  EXPECT_EQ(Strings::levels().count(Story::Fitness), 0u);
}

// A plain TEST, as it needs two contexts one after the other over the same folder. CNS works in
// the run that chooses it and is stored as 8. The next run finds that 8, leaves it in place and
// shows English.
TEST(StringsRestart, ChosenCnsRunsNowAndReadsAsEnglishAfterARestart) {
  core_test::TempDir tmp;
  auto clock = std::make_shared<engine::ManualClock>();
  {
    // The inner scope ends the first run before the second context is made. The folder and clock
    // are declared outside it and serve both runs.
    engine::Context ctx;
    core_test::prepareContext(tmp.path(), clock);
    ASSERT_TRUE(Strings::curLang(Language::CNS));
    EXPECT_EQ(Strings::curLang(), Language::CNS);
    EXPECT_EQ(Strings::cur().at("level_title"), "关卡");
  }
  engine::Context restarted;
  core_test::prepareContext(tmp.path(), clock);
  EXPECT_EQ(engine::preferences().getInt("lang", -1), 8);
  EXPECT_EQ(Strings::curLang(), Language::EN);
  EXPECT_EQ(Strings::cur().at("level_title"), "Level");
}

// Tom has five entries in English, so level 3 is valid there. The Turkish list has three, with 2
// as its last index, so the level drops to 2. The listener notes the level it sees: a 3 would mean
// that listeners ran while the level still pointed past the end of the new list.
TEST_F(StringsTest, LanguageChangeLowersTheLevelBeforeRaisingTheEvent) {
  GameManager& gm = makeGameManager();
  gm.currentStory = Story::Tom;
  gm.currentLevel(3);
  std::vector<int> levelAtEvent;
  Strings::OnLanguageChanged().addListener([&] { levelAtEvent.push_back(gm.currentLevel()); });
  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(levelAtEvent, std::vector<int>{2}) << "Tom has three entries in Turkish";
  EXPECT_EQ(engine::preferences().getInt("lang", -1), 1);
  EXPECT_EQ(Strings::cur().at("level_title"), "Bölüm");
}

// logged is a piece of the message to look for, here the name of the file at fault.
struct BadFileRow {
  const char* name;
  Language lang;
  const char* logged;
};
void PrintTo(const BadFileRow& r, std::ostream* os) { *os << r.name; }

class BadLanguageFile : public CoreTest, public ::testing::WithParamInterface<BadFileRow> {};

// A failed change must leave everything as it was, so the language, texts, levels, preference and
// event are each checked.
TEST_P(BadLanguageFile, IsLoggedAndTheTextsInForceStay) {
  const auto& row = GetParam();
  // Loads English first, so there are texts in force that a failed change could disturb.
  EXPECT_EQ(Strings::cur().at("level_title"), "Level");
  engine::LogCapture log;
  int raised = 0;
  Strings::OnLanguageChanged().addListener([&] { ++raised; });
  EXPECT_FALSE(Strings::curLang(row.lang));
  EXPECT_GE(log.count(row.logged), 1);
  EXPECT_EQ(Strings::curLang(), Language::EN);
  EXPECT_EQ(Strings::cur().at("level_title"), "Level");
  EXPECT_EQ(Strings::levels().at(Story::Tom).size(), 5u);
  EXPECT_FALSE(engine::preferences().hasKey("lang")) << "stored only after its files loaded";
  EXPECT_EQ(raised, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLanguageFile,
                         ::testing::Values(BadFileRow{"Malformed", Language::DE, "strings_de.json"},
                                           BadFileRow{"Missing", Language::RU, "strings_ru.json"}),
                         [](const auto& p) { return std::string(p.param.name); });

// On a first start there is no earlier language to stay with, so the failed load ends in English.
// cur() is called first because it triggers the load, and curLang() then reports the language
// really shown.
TEST_F(StringsTest, FirstStartWithABrokenLanguageShowsEnglish) {
  core_test::prepareContext(tmp.path(), clock, engine::SystemLanguage::German);
  engine::LogCapture log;
  EXPECT_EQ(Strings::cur().at("level_title"), "Level");
  EXPECT_EQ(Strings::curLang(), Language::EN);
  EXPECT_GE(log.count("showing English"), 1);
}

// Language files written by the test, for contents the shipped lists lack.
class WrittenFiles : public CoreTest {
 protected:
  // Points the data folder at one the test fills itself, so a case must write each file before the
  // call that loads it.
  void SetUp() override {
    appData = tmp.path() / "app";
    std::filesystem::create_directories(appData);
    engine::setDataFolders({appData, tmp.path()});
  }
  // Opening the stream empties an existing file, so a case can write the same name again with
  // other contents.
  void write(const std::string& name, const std::string& text) { std::ofstream(appData / name) << text; }
  std::filesystem::path appData;
};

// Goes through three stages for Turkish: good texts with bad level lists, a good level list with a
// bad text, and at last two files that are accepted.
TEST_F(WrittenFiles, BadLevelListsAreRefusedWhole) {
  write("strings_en.json", R"({"a": "A"})");
  write("levels_en.json", R"({"Tom": [0, 1, 999]})");
  write("strings_tr.json", R"({"a": "B"})");
  // In turn: a string among the numbers, a fraction, a number in place of a list, a list in place
  // of the object, and a number beyond the 32-bit range.
  const std::vector<std::string> bad = {R"({"Tom": [0, "1", 999]})", R"({"Tom": [0, 1.5]})", R"({"Tom": 3})",
                                        R"([0, 1])", R"({"Tom": [0, 99999999999]})"};
  EXPECT_EQ(Strings::cur().at("a"), "A");
  for (const auto& text : bad) {
    write("levels_tr.json", text);
    // A new capture for each round, so the count of one belongs to this list alone.
    engine::LogCapture log;
    EXPECT_FALSE(Strings::curLang(Language::TR)) << text;
    EXPECT_EQ(log.count("levels_tr.json"), 1) << text;
    // The Turkish texts were fine, yet A stays: texts and levels come into force together or not
    // at all.
    EXPECT_EQ(Strings::cur().at("a"), "A") << text;
  }
  // The faults swap sides. The level list is now acceptable, so the refusal must come from the 5
  // that stands where a string belongs.
  write("strings_tr.json", R"({"a": 5})");
  write("levels_tr.json", R"({"Tom": [0, 1, 999], "Nobody": [1]})");
  EXPECT_FALSE(Strings::curLang(Language::TR)) << "a text that is no string";
  write("strings_tr.json", R"({"a": "B"})");
  // An unknown story is milder than a bad number: it is logged and left out, and the file still
  // loads with Tom as its only story.
  engine::LogCapture log;
  EXPECT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(log.count("\"Nobody\" names no story"), 1);
  EXPECT_EQ(Strings::levels().size(), 1u);
}

// fieldFont is the label's font before the call. It only tells the family, bold or regular, and
// the language decides the font itself.
struct FontRow {
  const char* name;
  Language lang;
  const char* fieldFont;
  const char* expectedFont;
  bool expectedBold;
};
void PrintTo(const FontRow& r, std::ostream* os) { *os << r.name; }

class SetTextFonts : public CoreTest, public ::testing::WithParamInterface<FontRow> {};

TEST_P(SetTextFonts, PicksTheLanguagesFontOfTheFieldsFamily) {
  const auto& row = GetParam();
  GameManager& gm = makeGameManager();
  gm.fontsBold = {{Language::EN, "En Bold"}, {Language::TR, "Tr Bold"}};
  gm.fontsregular = {{Language::EN, "En Regular"}, {Language::TR, "Tr Regular"}};
  // Keyed by the font that was picked, not by the one in the field: under TR, En Bold first
  // becomes Tr Bold, and this entry turns that into Tr Heavy with the bold style on.
  gm.fontMaps = {{"Tr Bold", FontMaterial{"Tr Heavy", "unused"}}};
  ASSERT_TRUE(Strings::curLang(row.lang));
  auto& label = ctx.createObject("Label").addComponent<engine::Label>();
  label.setFont(row.fieldFont);
  Strings::SetText(label, "Hello");
  EXPECT_EQ(label.font(), row.expectedFont);
  EXPECT_EQ(label.bold(), row.expectedBold);
  EXPECT_EQ(label.text(), "Hello");
}

// Another language's bold font still counts as bold, so Tr Bold under EN gives En Bold. Its
// fontMaps entry does not apply there, because Tr Bold is not the font picked. Something is in
// neither font list and is treated as regular.
INSTANTIATE_TEST_SUITE_P(
    Table, SetTextFonts,
    ::testing::Values(FontRow{"BoldOfAnotherLanguage", Language::EN, "Tr Bold", "En Bold", false},
                      FontRow{"BoldOfItsLanguage", Language::EN, "En Bold", "En Bold", false},
                      FontRow{"AnyOtherFontGetsRegular", Language::EN, "Something", "En Regular", false},
                      FontRow{"RegularOfAnotherLanguage", Language::TR, "En Regular", "Tr Regular", false},
                      FontRow{"SubstitutedBold", Language::TR, "En Bold", "Tr Heavy", true}),
    [](const auto& p) { return std::string(p.param.name); });

// A missing font must not cost the player the text: the label keeps its own font, the text is
// still written and the gap is logged once.
TEST_F(StringsTest, SetTextWithoutAFontForTheLanguageKeepsTheFieldsFont) {
  makeGameManager();
  auto& label = ctx.createObject("Label").addComponent<engine::Label>();
  label.setFont("Mine");
  engine::LogCapture log;
  Strings::SetText(label, "Hi");
  EXPECT_EQ(label.font(), "Mine");
  EXPECT_EQ(label.text(), "Hi");
  EXPECT_EQ(log.count("no regular font for EN"), 1);
}

class ArabicText : public CoreTest {
 protected:
  // Adds a font library on the source assets, as the line breaks and hit areas checked below
  // depend on real glyph widths.
  void SetUp() override { ctx.addSystem<engine::FontLibrary>(tw_test::sourceAssetsDir().string()); }
  // The width decides where lines break: 1000 keeps the short texts of these cases on their own
  // lines, and 200 forces wrapping.
  engine::Label& label(float width) {
    auto& l = ctx.createObject("Question").addComponent<engine::Label>();
    l.transform().setSizeDelta({width, 1000});
    l.setFont("Noto Sans Arabic");
    return l;
  }
};

// Each line is shaped alone and then closed with a line feed, the last one too, so the result has
// one more than the input. Word wrap ends up off because the breaks are now part of the text, and
// wrapping it again could move them.
TEST_F(ArabicText, EachLaidOutLineIsShapedOnItsOwn) {
  GameManager& gm = makeGameManager();
  gm.fontsregular = {{Language::AR, "Noto Sans Arabic"}};
  ASSERT_TRUE(Strings::curLang(Language::AR));
  engine::Label& l = label(1000);
  // The second line begins with lam-alef standing alone, which gives the isolated ligature
  // searched for below. In the third line the pair joins the letter before it and takes another
  // form.
  const std::vector<std::string> lines = {"مرحبا بك", "لا شيء", "سلام"};
  Strings::SetText(l, lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  std::string expected;
  for (const auto& line : lines) expected += engine::shapeArabicLine(line) + "\n";
  EXPECT_EQ(l.text(), expected);
  EXPECT_FALSE(l.wordWrap());
  EXPECT_NE(l.text().find("\xEF\xBB\xBB"), std::string::npos) << "lam-alef as one ligature (U+FEFB)";
}

// Calls FixArabText directly, so neither a hub nor a change of language is needed.
TEST_F(ArabicText, WrappedLinesComeOutOnePerLine) {
  engine::Label& l = label(200);
  Strings::FixArabText(l, "مرحبا بك في اللعبة الجديدة مرة أخرى");
  std::string text = l.text();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  auto lineFeeds = std::count(text.begin(), text.end(), '\n');
  // The last line ends in a line feed too, so three of them mean at least three lines.
  EXPECT_GE(lineFeeds, 3) << text;
  EXPECT_EQ(text.find(" \n"), std::string::npos) << "no blank a line wrapped at";
}

// The consent text and end texts carry links and colours: shaping keeps them
// on the words they marked, and the link is still hit where it is drawn.
TEST_F(ArabicText, TagsStayOnTheShapedWordsAndTheLinkIsHit) {
  engine::Label& l = label(1000);
  Strings::FixArabText(l, "اقرأ <link=\"https://example.invalid/privacy\">كتاب</link> <color=#FF0000>سلام</color> الآن");
  const engine::TextLayout& layout = l.layout();
  EXPECT_EQ(engine::encodeUtf8(layout.characters).find('<'), std::string::npos) << "no tag shown as text";

  ASSERT_EQ(layout.links.size(), 1u);
  const engine::LinkInfo& link = layout.links[0];
  // Both link indexes are inclusive, hence the + 1. They count characters and not UTF-8 bytes, so
  // the shaped word is decoded before the comparison.
  EXPECT_EQ(engine::decodeUtf8(engine::shapeArabicLine("كتاب")),
            layout.characters.substr(link.firstCharacterIndex, link.lastCharacterIndex - link.firstCharacterIndex + 1));
  ASSERT_FALSE(link.rects.empty());
  // Asks at the middle of the drawn rectangle, which ties the link's hit area to where its word
  // ended up after shaping.
  EXPECT_EQ(l.linkIdAt(link.rects[0].center()), "https://example.invalid/privacy");

  // The coloured word is found by its tag: #FF0000 reads as (1, 0, 0, 1). If shaping lost the tag,
  // red stays null and the assertion ends the test before it is used.
  const engine::GlyphRun* red = nullptr;
  for (const auto& run : layout.runs)
    if (run.tagColor == engine::Color(1, 0, 0, 1)) red = &run;
  ASSERT_TRUE(red);
  EXPECT_EQ(red->text, engine::shapeArabicLine("سلام"));
  // -1 means no link, so the link's area does not reach the coloured word.
  EXPECT_EQ(l.findLink(red->rect.center()), -1);
}

// The tag ends between lam and alef, which join into one ligature. Shaping the two pieces apart
// would leave them unjoined, so the result must equal the whole word shaped without a tag.
TEST_F(ArabicText, LettersJoinAcrossATag) {
  engine::Label& l = label(1000);
  Strings::FixArabText(l, "<color=#00FF00>سل</color>ام");
  EXPECT_EQ(engine::encodeUtf8(l.layout().characters), engine::shapeArabicLine("سلام") + "\n");
}

struct UpperRow {
  const char* name;
  Language lang;
  const char* in;
  const char* out;
};
void PrintTo(const UpperRow& r, std::ostream* os) { *os << r.name; }

// DisplayUpper gets the language as an argument, so these cases need no context and no language
// files.
class DisplayUpper : public ::testing::TestWithParam<UpperRow> {};

TEST_P(DisplayUpper, UpperCases) {
  const auto& row = GetParam();
  EXPECT_EQ(Strings::DisplayUpper(row.in, row.lang), row.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayUpper,
    ::testing::Values(UpperRow{"TurkishDottedI", Language::TR, "istanbul", "İSTANBUL"},
                      UpperRow{"TurkishDotlessI", Language::TR, "ılık ışık", "ILIK IŞIK"},
                      UpperRow{"EnglishI", Language::EN, "pick it", "PICK IT"},
                      UpperRow{"OtherLanguagesDropTheDot", Language::DE, "içim", "IÇIM"},
                      UpperRow{"Russian", Language::RU, "привет, ёж", "ПРИВЕТ, ЁЖ"},
                      UpperRow{"Vietnamese", Language::VN, "việt nam đẹp", "VIỆT NAM ĐẸP"},
                      UpperRow{"FullMapping", Language::DE, "straße", "STRASSE"},
                      UpperRow{"Polish", Language::PL, "źdźbło", "ŹDŹBŁO"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

namespace {

TEST(StringsShipped, EveryLanguageOfTheGameLoads) {
  core_test::TempDir tmp;
  engine::Context ctx;
  core_test::prepareContext(tmp.path(), std::make_shared<engine::ManualClock>());
  // Replaces the test data with the game's own assets, before the first language is loaded.
  engine::setDataFolders({tw_test::sourceAssetsDir(), tmp.path()});
  engine::LogCapture log;
  // Counts through the enum by number, so the languages must run from 0 to kLanguageCount - 1
  // without a gap.
  for (int i = 0; i < kLanguageCount; ++i) {
    auto l = static_cast<Language>(i);
    ASSERT_TRUE(Strings::curLang(l)) << languageName(l);
    EXPECT_FALSE(Strings::cur().empty()) << languageName(l);
    // An unknown story name is dropped with a log line, so a misspelt one shows twice: the list
    // comes up short here, and the count after the loop is no longer 0.
    EXPECT_EQ(Strings::levels().size(), static_cast<size_t>(kStoryCount)) << languageName(l);
  }
  EXPECT_EQ(log.count("names no story"), 0);
}

}  // namespace
