// The product's settings: its sections of assets/settings.json, beside the
// engine's, with the same override.
#include <gtest/gtest.h>

#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "tests/support/temp_dir.h"

namespace {

using tw_test::TempDir;

// The path of the real file in the default app data folder. The tests below use it as their base,
// so a key that goes missing there fails them as well.
std::filesystem::path shipped() { return engine::defaultAppDataFolder() / "settings.json"; }

// Loads the real file alone, with no override, and checks the values for shape rather than for
// their exact text, apart from the tokens.
TEST(GameSettings, ShippedFileHoldsEveryProductSetting) {
  auto s = GameSettings::load(shipped());
  // It has to stop here on a failed load, since every later line reads through s.
  ASSERT_TRUE(s) << s.error();
  // The attribution tokens keep their order.
  const std::vector<std::pair<int, std::string>> tokens = {{20, "qp3hek"}, {35, "mz7tub"}, {50, "wf2kos"},
                                                           {100, "jv5nir"}, {10, "gb8tol"},  {250, "hs4dux"},
                                                           {300, "ek9paw"}};
  EXPECT_EQ(s->attributionMilestones, tokens);
  for (const std::string* url : {&s->shareLink, &s->privacyPolicyUrl, &s->termsOfUseUrl, &s->socialPageWebUrl,
                                 &s->photoProfileWebUrl, &s->crossPromoServerHttp, &s->crossPromoServerHttps,
                                 &s->crossPromoVideoServerHttps, &s->ipGeolocationUrl})
    EXPECT_EQ(url->rfind("http", 0), 0u) << *url;
  EXPECT_EQ(s->crossPromoServerHttp.rfind("http://", 0), 0u);
  EXPECT_FALSE(s->feedbackEmail.empty());
  EXPECT_EQ(s->otherGameStoreLinks.size(), 3u);
  EXPECT_EQ(s->otherGameStoreLinks.count("fold_riddle"), 1u);
  EXPECT_FALSE(s->ownStoreLink.empty());
  EXPECT_FALSE(s->socialPageAppLink.empty());
  EXPECT_FALSE(s->photoProfileAppLink.empty());
}

// The engine and the game read the same file, each asking only for its own sections. A file with
// just the engine's sections therefore loads for the engine and fails for the game.
TEST(GameSettings, TheEngineReadsTheFileWithoutTheProductsSections) {
  TempDir dir;
  auto bare = dir / "settings.json";
  ASSERT_TRUE(engine::writeFileAtomic(bare, R"({
    "app": {"packageId": "invalid.example.other", "version": "1.0"},
    "ads": {"adMediationAppKey": "0a1b2c3d", "fallbackRewardedId": "unit"},
    "remoteConfig": {"first": "https://example.invalid/a", "second": "https://example.invalid/b"}})"));
  EXPECT_TRUE(engine::Settings::load(bare));
  auto game = GameSettings::load(bare);
  ASSERT_FALSE(game);
  // The error has to name a section that is missing, so that the reader of the log knows what to
  // add.
  EXPECT_NE(game.error().find("attribution"), std::string::npos) << game.error();
}

// Each case lays one bad override over the real file. As that file loads without error by itself,
// a failure here comes from the override, and its text must point to the key or the place in the
// JSON.
TEST(GameSettings, BadSettingsSayWhichKey) {
  TempDir dir;
  struct Case {
    const char* override;
    const char* mentions;
  };
  // The cases go from a null or ill-formed value, through wrong types inside arrays and maps, to a
  // text that is no object and one that is cut off. Array elements are named by index, so the
  // first milestone is "/milestones/0".
  for (Case c : {Case{R"({"links": {"share": null}})", "missing \"share\""},
                 Case{R"({"links": {"feedbackEmail": "nobody"}})", "/links/feedbackEmail"},
                 Case{R"({"consent": {"ipGeolocation": "ftp://x"}})", "consent/ipGeolocation"},
                 Case{R"({"attribution": {"milestones": [{"level": 5, "token": 7}]}})", "/attribution/milestones/0/token"},
                 Case{R"({"attribution": {"milestones": [{"level": 5, "token": "abc"}]}})", "six characters"},
                 Case{R"({"crossPromo": {"serverHttps": "https://example.invalid/no-slash"}})", "/crossPromo"},
                 Case{R"({"links": {"otherGames": {"x": 3}}})", "otherGames/x"},
                 Case{R"([1, 2])", "expected an object"}, Case{R"({"links": )", "invalid JSON at line 1"}}) {
    // The same file is written anew for each case, so no case sees the override of the one before.
    auto over = dir / "o.json";
    ASSERT_TRUE(engine::writeFileAtomic(over, c.override));
    auto s = GameSettings::load(shipped(), over);
    ASSERT_FALSE(s) << c.override;
    EXPECT_NE(s.error().find(c.mentions), std::string::npos) << s.error();
  }
}

// The override is one file for two readers, and it must be taken by both or by neither. A good
// override is put in force first, so that the bad ones have something to leave untouched.
TEST(GameSettings, TheOverrideReachesTheEngineAndTheGameOrNeither) {
  engine::Context ctx;
  engine::LogCapture log;
  EXPECT_EQ(gameSettings().attributionMilestones.size(), 7u);
  // Copied before any override is loaded, to compare with after the bad ones.
  const std::string key = engine::settings().adMediationAppKey;

  TempDir dir;
  auto over = dir / "o.json";
  ASSERT_TRUE(engine::writeFileAtomic(over, R"({"links": {"feedbackEmail": "me@example.invalid"},
                                              "ads": {"fallbackRewardedId": "unit-9"}})"));
  EXPECT_TRUE(loadDeploymentSettingsOverride(over));
  EXPECT_EQ(gameSettings().feedbackEmail, "me@example.invalid");
  EXPECT_EQ(engine::settings().fallbackRewardedId, "unit-9");
  EXPECT_EQ(gameSettings().attributionMilestones.size(), 7u) << "the rest of the file stays";

  // Bad for the game or for the engine: both keep what was in force.
  for (const char* bad : {R"({"links": {"feedbackEmail": "nobody"}, "ads": {"fallbackRewardedId": "unit-1"}})",
                          R"({"links": {"feedbackEmail": "you@example.invalid"}, "ads": {"adMediationAppKey": "x"}})"}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(engine::writeFileAtomic(over, bad));
    EXPECT_FALSE(loadDeploymentSettingsOverride(over));
    EXPECT_EQ(gameSettings().feedbackEmail, "me@example.invalid");
    EXPECT_EQ(engine::settings().fallbackRewardedId, "unit-9");
    EXPECT_EQ(engine::settings().adMediationAppKey, key);
  }
  // An override that is not there also counts as a failure, and is logged once with its file name.
  EXPECT_FALSE(loadDeploymentSettingsOverride(dir / "absent.json"));
  EXPECT_EQ(log.count("absent.json"), 1);
}

TEST(GameSettings, MissingFileIsLoggedAndLeavesEmptySettings) {
  engine::Context ctx;
  engine::LogCapture log;
  TempDir dir;
  // The folders are turned to an empty directory before gameSettings() is called, so the file is
  // looked for where there is none. The caller gets empty settings and one log line, not an
  // exception.
  engine::setDataFolders({dir.path(), dir.path()});
  EXPECT_TRUE(gameSettings().ipGeolocationUrl.empty());
  EXPECT_EQ(log.count("settings.json"), 1);
}

}  // namespace
