/*
 * Steps a LoadingScreen frame by frame and checks when it opens the start screen, which story
 * order is then in force and which user properties it has reported. The screen starts a fetch of
 * the remote settings and waits for its end or for two seconds, whichever comes first. Tests
 * answer the fetch by hand through svc.cloudConfig, so a frame has to run after the component is
 * added before there is something to answer.
 */
#include <gtest/gtest.h>

#include "core/loading_screen/loading_screen.h"
#include "core/startup/startup_fixture.h"
#include "engine/prefs/store.h"

using namespace startup_test;

namespace {

constexpr const char* kRemoteOrder = "Tom/Emily/Joe";

struct FetchCase {
  const char* name;
  double answerAt;  // seconds; negative: never
  bool success;
  double opensBy;   // the start screen is up by then, not a frame before
  const char* order;
};

void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class LoadingFetch : public StartupTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(LoadingFetch, OpensTheStartScreenWhenTheFetchEndsOrAfterTwoSecondsWithTheRightOrder) {
  const FetchCase& c = GetParam();
  const auto remote = CloudConfigControllerDouble::values(std::string(R"({"story_order": ")") + kRemoteOrder + "\"}");
  // An answer at 0 is given to the controller in advance, so that the fetch is over as soon as it
  // is asked for. Later answers come from the loop.
  bool answered = c.answerAt == 0;
  if (answered) cloudController->answerAtOnce = remote;
  ctx.createObject("Loading").addComponent<LoadingScreen>();
  // Negative means not opened yet; it also keeps the loop going.
  double openedAt = -1;
  // Ends at 3 s, well past the time-out, so a screen that never opens fails the check below and
  // does not hang the test.
  while (ctx.time().time < 3.0 && openedAt < 0) {
    // The small margin makes up for rounding in the summed frame times, so an answer due at 1.0 is
    // not put off by a frame.
    if (!answered && c.answerAt >= 0 && ctx.time().time + 1e-9 >= c.answerAt) {
      answered = true;
      svc.cloudConfig->answer(c.success, remote);
    }
    ctx.step(1.0f / 60);
    if (scene() == "StartScreen") openedAt = ctx.time().time;
  }
  ASSERT_GE(openedAt, 0) << "never left the loading scene";
  // Three frames are allowed for the change of scene. For an answer at 1.0 the screen must open
  // between 1.0 and 1.05.
  EXPECT_LE(openedAt, c.opensBy + 3.0 / 60);
  EXPECT_GE(openedAt, c.opensBy - 1e-6);
  EXPECT_EQ(GameManager::storyOrderStr.get(), c.order);
  EXPECT_EQ(svc.cloudConfig->activations, 1);
}

// A failed fetch at 0.5 opens the screen then and does not wait for the time-out, but like no
// answer at all it leaves the default order. The success flag of "Never" has no effect.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadingFetch,
    ::testing::Values(FetchCase{"AtOnce", 0, true, 0, kRemoteOrder},
                      FetchCase{"AfterOneSecond", 1.0, true, 1.0, kRemoteOrder},
                      FetchCase{"Never", -1, true, 2.0, CloudConfigControllerDouble::kDefaultOrder},
                      FetchCase{"FailingEarly", 0.5, false, 0.5, CloudConfigControllerDouble::kDefaultOrder},
                      FetchCase{"AnsweringTooLate", 2.5, true, 2.0, CloudConfigControllerDouble::kDefaultOrder}),
    [](const auto& p) { return std::string(p.param.name); });


}  // namespace

namespace {

class Loading : public StartupTest {
 protected:
  // Runs one loading step to its end; the fetch answers at once.
  void runLoading(bool answer = true) {
    // The order matters: the component is added, one frame lets it start the fetch, and only then
    // can the fetch be answered. The 0.1 s after it leave time for the scene to open, far short of
    // the time-out.
    ctx.createObject("Loading").addComponent<LoadingScreen>();
    ctx.step(1.0f / 60);
    if (answer) svc.cloudConfig->answer(true, {});
    at(ctx.time().time + 0.1);
  }
  // Goes through the whole list, so the last value set wins. An empty result means that the
  // property was not set, which is different from an empty text.
  std::optional<std::string> property(const std::string& name) const {
    std::optional<std::string> v;
    for (const auto& [k, value] : svc.analytics->properties)
      if (k == name) v = value;
    return v;
  }
  int propertyCount(const std::string& name) const {
    int n = 0;
    for (const auto& p : svc.analytics->properties) n += p.first == name ? 1 : 0;
    return n;
  }
};

TEST_F(Loading, AFirstStartStoresTheFirstOpenTimeOnceAndLaterStartsReportTheSameValue) {
  // Taken before loading from the test's clock, which the frames do not move, so it is the very
  // second that is stored.
  const std::string first = std::to_string(static_cast<long long>(clock->unixSeconds()));
  runLoading();
  EXPECT_EQ(scene(), "StartScreen");
  EXPECT_EQ(property("NewUser"), "True");
  EXPECT_EQ(property("custom_first_open_time "), first) << "the name ends with a blank";
  EXPECT_EQ(property("EN_Users"), "True");
  EXPECT_EQ(engine::preferences().getInt("first_open_time"), std::stoi(first));

  // A later start, a day on, after some play.
  svc.analytics->properties.clear();
  // A day on, the current time differs from the stored one by 86400. Reporting the old value shows
  // that it was read back and not taken anew.
  clock->advanceSeconds(86400);
  engine::preferences().setInt(progress_keys::kTotalLevelPlayedCounter, 3);
  runLoading();
  EXPECT_EQ(property("NewUser"), "False");
  EXPECT_EQ(property("custom_first_open_time "), first);
  EXPECT_EQ(engine::preferences().getInt("first_open_time"), std::stoi(first));

  // Once "CheckedNewUser" is there, the property is left unset.
  svc.analytics->properties.clear();
  engine::preferences().setInt("CheckedNewUser", 1);
  runLoading();
  // The key silences this one property; the first open time is still reported.
  EXPECT_EQ(propertyCount("NewUser"), 0);
  EXPECT_EQ(propertyCount("custom_first_open_time "), 1);
}

TEST_F(Loading, AnotherLanguageIsNoEnglishUser) {
  ASSERT_TRUE(Strings::curLang(Language::TR));
  runLoading();
  EXPECT_EQ(property("EN_Users"), "False");
}

TEST_F(Loading, AnUnreadableFirstOpenTimeIsReportedAsNowAndNeverOverwritten) {
  // A text where a number belongs. The current time is reported in its place, but the stored text
  // is kept.
  engine::preferences().setString("first_open_time", "garbled");
  engine::LogCapture log;
  runLoading();
  EXPECT_EQ(engine::preferences().getString("first_open_time"), "garbled");
  EXPECT_EQ(property("custom_first_open_time "), std::to_string(static_cast<long long>(clock->unixSeconds())));
  EXPECT_EQ(log.count("cannot be read"), 1);
  EXPECT_EQ(scene(), "StartScreen");
}

// Whatever throws on the way is logged, and the start screen still opens
// without waiting out the time-out.
TEST_F(Loading, AStepThatThrowsIsLoggedAndTheStartScreenStillOpens) {
  // Both calls throw, so no report gets through.
  class ThrowingAnalytics : public engine::Analytics {
   public:
    void logEvent(std::string_view) override { throw std::runtime_error("analytics down"); }
    void setUserProperty(std::string_view, std::string_view) override { throw std::runtime_error("analytics down"); }
  };
  // Replaced before the loading screen is added, which is when it starts to report.
  engine::services().analytics = std::make_shared<ThrowingAnalytics>();
  cloudController->throwOnInit = true;
  engine::LogCapture log;
  ctx.createObject("Loading").addComponent<LoadingScreen>();
  // Far below two seconds: if the screen is open now, the failures themselves have let it go on.
  at(0.1);
  EXPECT_EQ(scene(), "StartScreen");
  // Three separate log lines, so a report that throws does not stop the next one.
  EXPECT_EQ(log.count("analytics down"), 3);
  EXPECT_EQ(log.count("config server down"), 1);
  EXPECT_NE(GameManager::storyOrderStr.get(), kRemoteOrder);
  EXPECT_EQ(engine::preferences().getInt("first_open_time"), clock->unixSeconds()) << "stored before the failure";
}

TEST_F(Loading, WithoutTheMenusControllerTheServiceIsFetchedDirectly) {
  MenuLinks::current().cloudConfigController.reset();
  // Kept to compare with, as no controller is there to register a default order.
  const std::string builtIn = GameManager::storyOrderStr.get();
  ctx.createObject("Loading").addComponent<LoadingScreen>();
  ctx.step(1.0f / 60);
  // The fetch is still made, now by the loading screen at the service itself.
  ASSERT_EQ(svc.cloudConfig->pending.size(), 1u);
  svc.cloudConfig->answer(false);
  at(0.2);
  EXPECT_EQ(scene(), "StartScreen");
  EXPECT_EQ(GameManager::storyOrderStr.get(), builtIn) << "nothing registered, nothing fetched: the built-in order";
}

TEST_F(Loading, ANewOrderReplacesTheCarouselsOrderBuiltFromTheOldOne) {
  GameManager& gm = makeGameManager();
  frames(1);
  // The manager has already built its list from the old order, which is what makes a stale copy
  // possible.
  ASSERT_FALSE(gm.storyOrder().empty());
  ctx.createObject("Loading").addComponent<LoadingScreen>();
  ctx.step(1.0f / 60);
  svc.cloudConfig->answer(true, CloudConfigControllerDouble::values(R"({"story_order": "Joe/Tom"})"));
  at(0.2);
  // The list follows the new text, split at the slash and in the same order.
  EXPECT_EQ(gm.storyOrder(), (std::vector<Story>{Story::Joe, Story::Tom}));
}

}  // namespace
