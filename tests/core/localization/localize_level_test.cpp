/*
 * Checks how LocalizeLevel shows objects and moves items for the current language, and how
 * AutoFindOthers fills its maps from object names. The language is set before the component is
 * created, because it acts at that moment and does not follow later changes. Tests of that step
 * therefore create a held object, fill the component's public lists and only then release it. The
 * AutoFindOthers test calls the method directly and compares whole maps.
 */
#include "core/localization/localize_level.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/core/localization/localized_fixture.h"

namespace {

using core_test::LocalizedTest;

struct LevelRow {
  const char* name;
  Language lang;
  // Compared as an ordered list, so names must stand in the order the test collects them: Sign_en,
  // Sign_tr, Sign_ar.
  std::vector<std::string> shown;  // of Sign_en, Sign_tr, Sign_ar
  // A world position, of which only x and y are checked.
  engine::Vec3 arrowAt;
};
// googletest finds this by argument lookup, so it must stay in the namespace of LevelRow. It makes
// a failing row print its name instead of raw bytes.
void PrintTo(const LevelRow& r, std::ostream* os) { *os << r.name; }

class LocalizeLevelTable : public LocalizedTest, public ::testing::WithParamInterface<LevelRow> {};

// Signs per language (EN, TR, and AR with an empty entry) and an arrow with
// a place for EN and TR under a moved parent; DE has no entries at all.
TEST_P(LocalizeLevelTable, ShowsAndMovesForTheLanguageWhenCreated) {
  const auto& row = GetParam();
  hubAt(row.lang, 1);
  engine::GameObject& signs = ctx.createObject("Signs");
  engine::GameObject& en = ctx.createObject("Sign_en", &signs);
  engine::GameObject& tr = ctx.createObject("Sign_tr", &signs);
  engine::GameObject& ar = ctx.createObject("Sign_ar", &signs);
  // Sign_tr starts hidden and Sign_en shown, so the Turkish row passes only if one is switched on
  // and the other off.
  tr.setActive(false);
  engine::GameObject& places = ctx.createObject("Places");
  // The offset makes local and world positions differ: Place_tr is at local x 30 but world x 130.
  // Copying the local position to the arrow would fail the Turkish row.
  places.transform().setPosition({100, 0, 0});
  engine::GameObject& placeEn = ctx.createObject("Place_en", &places);
  placeEn.transform().setLocalPosition({10, 20, 0});
  engine::GameObject& placeTr = ctx.createObject("Place_tr", &places);
  placeTr.transform().setLocalPosition({30, 40, 0});
  engine::GameObject& arrow = ctx.createObject("Arrow");
  arrow.transform().setPosition({1, 2, 0});

  // Held so that both lists are filled before the component acts. Without that it would run with
  // empty lists, and filling them afterwards would change nothing.
  engine::GameObject& g = ctx.createHeldObject("Localize");
  auto& localize = g.addComponent<LocalizeLevel>();
  localize.activateItems = {{{Language::EN, en}, {Language::TR, tr}, {Language::AR, nullptr}}};
  // The second entry has places but no item, so it must be passed over without disturbing the
  // first.
  localize.moveItems = {MoveItem{arrow, {{Language::EN, placeEn}, {Language::TR, placeTr}, {Language::AR, nullptr}}},
                        MoveItem{nullptr, {{Language::EN, placeEn}, {Language::TR, placeTr}}}};
  ctx.release(g);

  std::vector<std::string> shown;
  for (engine::GameObject* s : {&en, &tr, &ar})
    if (s->activeSelf()) shown.push_back(s->name());
  EXPECT_EQ(shown, row.shown) << "Sign_ar is on no list entry and is left as it is";
  engine::Vec3 p = arrow.transform().position();
  EXPECT_FLOAT_EQ(p.x, row.arrowAt.x);
  EXPECT_FLOAT_EQ(p.y, row.arrowAt.y);
}

// The last two rows separate an empty entry from a missing one. AR has a key with null, so no sign
// of the list is shown and the arrow stays at (1, 2). DE has no key, so the EN entry is used and
// the arrow goes to 100 + 10 = 110. The row names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalizeLevelTable,
    ::testing::Values(LevelRow{"English", Language::EN, {"Sign_en", "Sign_ar"}, {110, 20, 0}},
                      LevelRow{"TurkishShowsOnlyItsOwn", Language::TR, {"Sign_tr", "Sign_ar"}, {130, 40, 0}},
                      LevelRow{"AnEmptyEntryShowsNoneAndMovesNothing", Language::AR, {"Sign_ar"}, {1, 2, 0}},
                      LevelRow{"ALanguageWithoutAnEntryUsesEnglish", Language::DE, {"Sign_en", "Sign_ar"},
                               {110, 20, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LocalizedTest, LocalizeLevelActsOnceAtItsFirstShowing) {
  hubAt(Language::TR, 1);
  engine::GameObject& en = ctx.createObject("Sign_en");
  engine::GameObject& tr = ctx.createObject("Sign_tr");
  engine::GameObject& g = ctx.createHeldObject("Localize");
  g.addComponent<LocalizeLevel>().activateItems = {{{Language::EN, en}, {Language::TR, tr}}};
  // Hidden before the release, since releasing it while active would let it act at once.
  g.setActive(false);
  ctx.release(g);
  frames(1);
  EXPECT_TRUE(en.activeSelf()) << "not created while hidden";
  // No frame runs between this and the checks, so the component has to act within the call itself.
  g.setActive(true);
  EXPECT_FALSE(en.activeSelf());
  EXPECT_TRUE(tr.activeSelf());
  ASSERT_TRUE(Strings::curLang(Language::EN));
  frames(1);
  EXPECT_TRUE(tr.activeSelf()) << "a language change later moves nothing";
}

TEST_F(LocalizedTest, AutoFindOthersFillsEachMapFromTheEnglishObjectsSiblings) {
  engine::GameObject& signs = ctx.createObject("Signs");
  engine::GameObject& en = ctx.createObject("Sign_en", &signs);
  engine::GameObject& tr = ctx.createObject("Sign_tr", &signs);
  engine::GameObject& cns = ctx.createObject("Sign_cns", &signs);
  ctx.createObject("Sign_xx", &signs);
  // Other has two uses: it is the outdated DE entry in the first map, and it is the parent of a
  // Sign_de that must not be found. The expected map has no DE, so old entries are dropped and
  // deeper levels are not searched.
  engine::GameObject& other = ctx.createObject("Other", &signs);
  ctx.createObject("Sign_de", &other);  // not a sibling
  ctx.createObject("Sign_ar");          // nor is a root
  // Roots of the scene are each other's siblings; the name is cut by
  // characters, not bytes.
  engine::GameObject& sledEn = ctx.createObject("Kızak_en");
  // The dotless i takes two bytes in UTF-8, so Kızak_en has 8 characters but 9 bytes. Mixing the
  // two counts would cut the name in the wrong place and miss Kızak_ar.
  engine::GameObject& sledAr = ctx.createObject("Kızak_ar");
  engine::GameObject& noEn = ctx.createObject("Lonely_tr");
  engine::GameObject& shortName = ctx.createObject("x");

  auto& localize = ctx.createObject("Localize").addComponent<LocalizeLevel>();
  // Only the first map has an EN object with a usable name. The others have no EN key, a name too
  // short to cut, and an empty EN entry, and each must come out unchanged.
  localize.activateItems = {{{Language::EN, en}, {Language::DE, other}},
                            {{Language::TR, noEn}},
                            {{Language::EN, shortName}, {Language::TR, noEn}},
                            {{Language::EN, nullptr}, {Language::TR, noEn}}};
  // The item is a sign while its place is a sled, which shows that the search starts from the EN
  // place and not from the item's name.
  localize.moveItems = {MoveItem{en, {{Language::EN, sledEn}}}};
  engine::LogCapture log;
  localize.AutoFindOthers();

  // Whole maps are compared, so an extra entry would fail too. Sign_en without its ending gives
  // Sign_, which leads to Sign_tr and Sign_cns, while Sign_xx matches no language.
  EXPECT_EQ(localize.activateItems[0],
            (Lang_Transform_Dict{{Language::EN, en}, {Language::TR, tr}, {Language::CNS, cns}}));
  EXPECT_EQ(localize.activateItems[1], (Lang_Transform_Dict{{Language::TR, noEn}})) << "no EN entry: untouched";
  EXPECT_EQ(localize.activateItems[2], (Lang_Transform_Dict{{Language::EN, shortName}, {Language::TR, noEn}}));
  EXPECT_EQ(log.count("'x' is too short"), 1);
  EXPECT_EQ(localize.activateItems[3], (Lang_Transform_Dict{{Language::EN, nullptr}, {Language::TR, noEn}}));
  EXPECT_EQ(localize.moveItems[0].pos, (Lang_Transform_Dict{{Language::EN, sledEn}, {Language::AR, sledAr}}));
  EXPECT_EQ(localize.moveItems[0].item, engine::Handle<engine::GameObject>(en)) << "the item stays";
}

}  // namespace
