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

TEST(Settings, ShippedFileHoldsEveryDeploymentSetting) {
  auto s = Settings::load(shipped());
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->adMediationAppKey.size(), 8u);
  EXPECT_FALSE(s->fallbackRewardedId.empty());
  // The attribution tokens keep their order.
  const std::vector<std::pair<int, std::string>> tokens = {{20, "qp3hek"}, {35, "mz7tub"}, {50, "wf2kos"},
                                                           {100, "jv5nir"}, {10, "gb8tol"},  {250, "hs4dux"},
                                                           {300, "ek9paw"}};
  EXPECT_EQ(s->attributionMilestones, tokens);
  for (const std::string* url : {&s->shareLink, &s->privacyPolicyUrl, &s->termsOfUseUrl, &s->socialPageWebUrl,
                                 &s->photoProfileWebUrl, &s->crossPromoServerHttp, &s->crossPromoServerHttps,
                                 &s->crossPromoVideoServerHttps, &s->ipGeolocationUrl, &s->remoteConfigUrl,
                                 &s->cloudConfigUrl})
    EXPECT_EQ(url->rfind("http", 0), 0u) << *url;
  EXPECT_EQ(s->crossPromoServerHttp.rfind("http://", 0), 0u);
  EXPECT_FALSE(s->feedbackEmail.empty());
  EXPECT_EQ(s->otherGameStoreLinks.size(), 3u);
  EXPECT_EQ(s->otherGameStoreLinks.count("fold_riddle"), 1u);
  EXPECT_FALSE(s->ownStoreLink.empty());
  EXPECT_FALSE(s->socialPageAppLink.empty());
  EXPECT_FALSE(s->photoProfileAppLink.empty());
}

TEST(Settings, OverrideFileChangesOnlyWhatItNames) {
  TempDir dir;
  auto over = dir / "local.json";
  ASSERT_TRUE(engine::writeFileAtomic(over, R"({"consent": {"ipGeolocation": "http://127.0.0.1:8080/geo"},
                                              "ads": {"adMediationAppKey": "ffff0000"}})"));
  auto base = Settings::load(shipped());
  auto s = Settings::load(shipped(), over);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->ipGeolocationUrl, "http://127.0.0.1:8080/geo");
  EXPECT_EQ(s->adMediationAppKey, "ffff0000");
  EXPECT_EQ(s->fallbackRewardedId, base->fallbackRewardedId);
  EXPECT_EQ(s->attributionMilestones, base->attributionMilestones);
}

TEST(Settings, BadSettingsSayWhichKey) {
  TempDir dir;
  struct Case {
    const char* override;
    const char* mentions;
  };
  for (Case c : {Case{R"({"ads": {"adMediationAppKey": "xyz"}})", "/ads/adMediationAppKey"},
                 Case{R"({"links": {"share": null}})", "missing \"share\""},
                 Case{R"({"consent": {"ipGeolocation": "ftp://x"}})", "consent/ipGeolocation"},
                 Case{R"({"attribution": {"milestones": [{"level": 5, "token": 7}]}})", "/attribution/milestones/0/token"},
                 Case{R"({"crossPromo": {"serverHttps": "https://example.invalid/no-slash"}})", "/crossPromo"},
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
  EXPECT_EQ(engine::settings().attributionMilestones.size(), 7u);

  TempDir dir;
  auto over = dir / "o.json";
  ASSERT_TRUE(engine::writeFileAtomic(over, R"({"links": {"feedbackEmail": "me@example.invalid"}})"));
  EXPECT_TRUE(engine::loadSettingsOverride(over));
  EXPECT_EQ(engine::settings().feedbackEmail, "me@example.invalid");

  // A broken override keeps what was in force.
  EXPECT_FALSE(engine::loadSettingsOverride(dir / "absent.json"));
  EXPECT_EQ(engine::settings().feedbackEmail, "me@example.invalid");
  EXPECT_EQ(log.count("absent.json"), 1);
}

TEST(Settings, MissingFileIsLoggedAndLeavesEmptySettings) {
  engine::Context ctx;
  engine::LogCapture log;
  TempDir dir;
  engine::setDataFolders({dir.path(), dir.path()});
  EXPECT_TRUE(engine::settings().ipGeolocationUrl.empty());
  EXPECT_EQ(log.count("settings.json"), 1);
}
