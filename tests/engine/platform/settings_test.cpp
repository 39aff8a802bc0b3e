/*
 * Loads the settings file from the app data folder, alone and with a second file laid over it, and
 * checks which values win and how faults are reported. The first tests call Settings::load
 * directly and inspect its result. The last two go through engine::settings(), where a failure is
 * logged and the caller still gets a usable object. Override files are written into a temporary
 * folder, so the real file is only read.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "test_support.h"

using engine::Settings;
using platform_test::TempDir;

namespace {
std::filesystem::path shipped() { return engine::defaultAppDataFolder() / "settings.json"; }
}  // namespace

TEST(Settings, ShippedFileHoldsTheEnginesSettings) {
  auto s = Settings::load(shipped());
  ASSERT_TRUE(s) << s.error();
  EXPECT_FALSE(s->packageId.empty());
  EXPECT_FALSE(s->appVersion.empty());
  EXPECT_EQ(s->adMediationAppKey.size(), 8u);
  EXPECT_FALSE(s->fallbackRewardedId.empty());
  for (const std::string* url : {&s->remoteConfigUrl, &s->cloudConfigUrl}) EXPECT_EQ(url->rfind("http", 0), 0u) << *url;
  EXPECT_EQ(s->desktop.offerwallCurrency, "Lamps");
}

TEST(Settings, OverrideFileChangesOnlyWhatItNames) {
  TempDir dir;
  auto over = dir / "local.json";
  ASSERT_TRUE(engine::writeFileAtomic(over, R"({"remoteConfig": {"first": "http://127.0.0.1:8080/remote"},
                                              "ads": {"adMediationAppKey": "ffff0000"}})"));
  // The same file loaded without the override is the yardstick for the fields the override leaves
  // out, including cloudConfigUrl, the sibling of a key it does change.
  auto base = Settings::load(shipped());
  auto s = Settings::load(shipped(), over);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->remoteConfigUrl, "http://127.0.0.1:8080/remote");
  EXPECT_EQ(s->adMediationAppKey, "ffff0000");
  EXPECT_EQ(s->fallbackRewardedId, base->fallbackRewardedId);
  EXPECT_EQ(s->cloudConfigUrl, base->cloudConfigUrl);
}

TEST(Settings, BadSettingsSayWhichKey) {
  TempDir dir;
  struct Case {
    const char* override;
    const char* mentions;
  };
  // The cases cover a malformed value, a null, which is reported as missing, a URL with a refused
  // scheme, a number below range, a root that is no object, and text cut short. Each is laid over
  // the valid file, so the fault can come only from the override.
  for (Case c : {Case{R"({"ads": {"adMediationAppKey": "xyz"}})", "/ads/adMediationAppKey"},
                 Case{R"({"app": {"packageId": null}})", "missing \"packageId\""},
                 Case{R"({"remoteConfig": {"second": "ftp://x"}})", "remoteConfig/second"},
                 Case{R"({"desktop": {"advertSeconds": -1}})", "advertSeconds"},
                 Case{R"([1, 2])", "expected an object"}, Case{R"({"ads": )", "invalid JSON at line 1"}}) {
    auto over = dir / "o.json";
    ASSERT_TRUE(engine::writeFileAtomic(over, c.override));
    auto s = Settings::load(shipped(), over);
    ASSERT_FALSE(s) << c.override;
    EXPECT_NE(s.error().find(c.mentions), std::string::npos) << s.error();
  }
}

TEST(Settings, ContextLoadsFromTheDataFolderAndTakesAnOverride) {
  engine::Context ctx;
  engine::LogCapture log;
  EXPECT_EQ(engine::settings().adMediationAppKey.size(), 8u);

  TempDir dir;
  auto over = dir / "o.json";
  ASSERT_TRUE(engine::writeFileAtomic(over, R"({"ads": {"fallbackRewardedId": "unit-9"}})"));
  // The override takes effect on settings already read above, so later calls to settings() must
  // see the new value.
  EXPECT_TRUE(engine::loadSettingsOverride(over));
  EXPECT_EQ(engine::settings().fallbackRewardedId, "unit-9");

  // A broken override keeps what was in force.
  EXPECT_FALSE(engine::loadSettingsOverride(dir / "absent.json"));
  EXPECT_EQ(engine::settings().fallbackRewardedId, "unit-9");
  EXPECT_EQ(log.count("absent.json"), 1);
}

TEST(Settings, MissingFileIsLoggedAndLeavesEmptySettings) {
  engine::Context ctx;
  engine::LogCapture log;
  TempDir dir;
  // Both folders point at an empty directory before settings() is first called, so the load finds
  // no file. The caller gets empty strings and one log line instead of a failure.
  engine::setDataFolders({dir.path(), dir.path()});
  EXPECT_TRUE(engine::settings().remoteConfigUrl.empty());
  EXPECT_EQ(log.count("settings.json"), 1);
}
