/*
 * Checks how fetched settings reach the game through two separate services. The remote
 * configuration starts from local defaults and takes over fetched values only if the fetch
 * succeeded and carried a marker key; it then tells its listeners. The cloud configuration
 * registers defaults, fetches, and uses the fetched values only after a separate activation, which
 * its manager component performs. The service doubles hold each fetch open until a test answers
 * it, so the state before and after the answer can be checked.
 */
#include "menus/services/remote_config_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/object/game_object.h"
#include "engine/platform/json.h"
#include "menus/services/services_fixture.h"

namespace {

using services_test::gameAssets;

// The text has to be one that parses, as value() needs a result to return.
engine::ConfigValues values(const char* json) { return engine::ConfigValues::fromJsonText(json, "test").value(); }

// The order of the fields matters: tuning(), kDefaults and the table of cases all fill them by
// position.
struct Tuning {
  int rate, everyXDays, ratio, after, everyX;
  bool operator==(const Tuning&) const = default;
};

Tuning tuning() {
  return {RemoteConfigController::rateAfterLevel(), RemoteConfigController::noti_send_every_x_days(),
          RemoteConfigController::showCrossPromoRatio(), RemoteConfigController::showCrossPromoAfterLevel(),
          RemoteConfigController::showCrossPromoEveryXLevels()};
}

constexpr Tuning kDefaults{4, 1, 20, 5, 3};

// The marker is rate_level_index_ios. It does not supply the rate itself: the full set has 1
// there, and the expected 7 comes from the android key. With the marker present, each key stands
// alone, so a missing or unusable one keeps its default while the others are taken over.
TEST(RemoteConfigController, RemoteValuesCountOnlyWithTheMarkerAndASuccess) {
  const char* full = R"({"rate_level_index_ios": 1, "rate_level_index_android": 7, "noti_send_every_x_days": 2,
      "show_cross_promo_ratio": 50, "show_cross_promo_after_level": 8, "show_cross_promo_every_x_levels": 4,
      "noti_text1_EN": "remote one"})";
  struct Case {
    const char* name;
    bool success;
    const char* config;
    Tuning expected;
    const char* text1;
  } cases[] = {
      {"marker and success", true, full, {7, 2, 50, 8, 4}, "remote one"},
      {"no marker", true, R"({"rate_level_index_android": 7, "noti_text1_EN": "remote one"})", kDefaults,
       "Your brain needs a workout! New puzzles are waiting."},
      {"failed fetch", false, full, kDefaults, "Your brain needs a workout! New puzzles are waiting."},
      {"missing keys keep their values", true, R"({"rate_level_index_ios": 1, "show_cross_promo_ratio": 0})",
       {4, 1, 0, 5, 3}, "Your brain needs a workout! New puzzles are waiting."},
      {"a value that is no number", true, R"({"rate_level_index_ios": 1, "rate_level_index_android": "soon"})",
       kDefaults, "Your brain needs a workout! New puzzles are waiting."},
      {"out of range", true, R"({"rate_level_index_ios": 1, "rate_level_index_android": 99999999999})", kDefaults,
       "Your brain needs a workout! New puzzles are waiting."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Game game(gameAssets());
    int inited = 0;
    // Added before Init, so the event of the first fetch cannot be missed.
    RemoteConfigController::OnInited().addListener([&] { ++inited; });
    RemoteConfigController::Init();
    EXPECT_EQ(game.services().remoteConfig->fetches, 1);
    EXPECT_FALSE(RemoteConfigController::isInited());
    game.services().remoteConfig->answer(c.success, values(c.config));
    // A failed fetch completes the start too, so whatever waits for this event goes on with the
    // defaults.
    EXPECT_TRUE(RemoteConfigController::isInited());
    EXPECT_EQ(inited, 1) << "raised once per completed fetch";
    EXPECT_EQ(tuning(), c.expected);
    EXPECT_EQ(RemoteConfigController::noti_text1(), c.text1);
    // The core reads the same values through its link.
    EXPECT_EQ(MenuLinks::remote().rateAfterLevel(), c.expected.rate);
    // A ratio of 0 is a real value and has to come through as 0, not as the default 20.
    EXPECT_EQ(MenuLinks::remote().showCrossPromoRatio(), c.expected.ratio);
  }
}

TEST(RemoteConfigController, ASecondInitFetchesAgainButListensOnce) {
  harness::Game game(gameAssets());
  int inited = 0;
  RemoteConfigController::OnInited().addListener([&] { ++inited; });
  RemoteConfigController::Init();
  RemoteConfigController::Init();
  EXPECT_EQ(game.services().remoteConfig->fetches, 2);
  game.services().remoteConfig->answer(true, values(R"({"rate_level_index_ios": 1})"));
  // Were the second Init to add its own listener, this one answer would raise the event twice.
  EXPECT_EQ(inited, 1);
}

TEST(RemoteConfigController, ReminderTextsAreThoseOfTheLanguageCurrentWhenDrawn) {
  harness::Game game(gameAssets());
  RemoteConfigController::Init();
  game.services().remoteConfig->answer(true, values(R"({"rate_level_index_ios": 1, "noti_text2_DE": "Zweiter"})"));
  // The language changes only after the answer, which shows that the text is looked up when drawn,
  // not when fetched.
  ASSERT_TRUE(Strings::curLang(Language::DE));
  std::map<std::string, int> drawn;
  // With even chances, 300 draws give about 100 of each text. The bounds of 60 and 140 lie nearly
  // five standard deviations away, so chance alone will hardly fail the test.
  for (int i = 0; i < 300; ++i) ++drawn[RemoteConfigController::GetNotificationText()];
  // The German remote text one time in three; the other two are the local
  // (English) texts read at Init.
  ASSERT_EQ(drawn.size(), 3u);
  // Read only after the size check, because operator[] would add a missing text and change the
  // size.
  EXPECT_GT(drawn["Zweiter"], 60);
  EXPECT_LT(drawn["Zweiter"], 140);
  EXPECT_EQ(drawn.count("Your brain needs a workout! New puzzles are waiting."), 1u);
}

TEST(RemoteConfigController, WithoutAConfigurationTheLocalTextsAreDrawn) {
  harness::Game game(gameAssets());
  // Set before Init, which reads the local texts in the language current at that moment.
  ASSERT_TRUE(Strings::curLang(Language::TR));
  RemoteConfigController::Init();
  std::map<std::string, int> drawn;
  // With even chances, 60 draws miss one of the three texts less than once in a billion runs.
  for (int i = 0; i < 60; ++i) ++drawn[RemoteConfigController::GetNotificationText()];
  const auto& tr = Strings::cur();
  EXPECT_EQ(drawn.size(), 3u);
  for (const char* key : {"noti_text1", "noti_text2", "noti_text3"}) EXPECT_EQ(drawn.count(tr.at(key)), 1u) << key;
}

TEST(CloudConfigController, RegistersTheDefaultsAndReturnsTheFetch) {
  harness::Game game(gameAssets());
  auto task = CloudConfigController::Init();
  auto& cloud = *game.services().cloudConfig;
  // The defaults are in place before the fetch is answered, so they can be read meanwhile.
  EXPECT_EQ(cloud.defaults.getString("story_order"), "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe");
  EXPECT_EQ(cloud.defaults.getInt("First_Interstitial_Level"), 5);
  EXPECT_FALSE(task.done());
  cloud.answer(true, values(R"({"story_order": "Tom/Emily"})"));
  ASSERT_TRUE(task.done());
  EXPECT_TRUE(task.get().ok);
  EXPECT_EQ(cloud.activations, 0) << "activation is the caller's step";
}

TEST(CloudConfigManager, ActivatesASuccessfulFetchAndStaysUninitialisedAfterAFailure) {
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "success" : "failure");
    harness::Game game(gameAssets());
    auto& go = game.ctx().createObject("Cloud");
    auto& manager = go.addComponent<CloudConfigManager>();
    // A plain reference would dangle if the object were destroyed. The handle turns false instead,
    // so the check below can tell.
    engine::Handle<CloudConfigManager> handle(manager);
    // Gives the component time to start and send its fetch, which must be pending before it can be
    // answered.
    game.frames(2);
    ASSERT_EQ(game.services().cloudConfig->pending.size(), 1u);
    game.services().cloudConfig->answer(success, values(R"({"story_order": "Tom/Emily"})"));
    game.frames(2);
    ASSERT_TRUE(handle) << "it survives scene loads";
    EXPECT_EQ(handle->initialized, success);
    EXPECT_EQ(game.services().cloudConfig->activations, success ? 1 : 0);
    // After a failure nothing is activated, so the registered default is still what is read.
    EXPECT_EQ(game.services().cloudConfig->getString("story_order"), success ? "Tom/Emily" : "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe");
  }
}

}  // namespace
