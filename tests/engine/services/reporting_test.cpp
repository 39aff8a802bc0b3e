/*
 * Checks the desktop reporting services, which write their calls as lines of JSON to a file in the
 * data folder. One writer is shared by analytics, engine analytics, attribution and the social
 * SDK, so their lines stand in the file in the order of the calls. The tests read the file back
 * while the writer is still open, which needs each line to be written out at once. Odd names and
 * an unwritable folder must not stop the caller.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/platform/json.h"
#include "engine/services/reporting.h"
#include "services_test_support.h"

using engine::EventLineWriter;
using engine::Json;
using services_test::readLines;
using services_test::TempDir;
using services_test::World;

namespace {
// Parses line by line, so an event spread over two lines would throw and fail the test.
std::vector<Json> readEvents(const std::filesystem::path& file) {
  std::vector<Json> out;
  for (auto& line : readLines(file)) out.push_back(Json::parse(line));
  return out;
}
}  // namespace

TEST(DesktopReporting, EveryServiceAppendsOneJsonLinePerCall) {
  TempDir dir;
  World w(dir.path());
  engine::LogCapture log;
  auto file = dir / EventLineWriter::kFileName;
  auto out = std::make_shared<EventLineWriter>(file);
  engine::DesktopAnalytics analytics(out);
  engine::DesktopEngineAnalytics channel(out);
  engine::DesktopAttribution attribution(out);
  auto social = std::make_shared<engine::DesktopSocialSdk>(w.ctx, out);

  analytics.setUserProperty("custom_first_open_time ", "1800000000");
  analytics.logEvent("Level_Started_EN_Tom_001");
  channel.customEvent("c_level_complete_5");
  attribution.trackEvent("qp3hek");
  bool completed = false;
  // Takes the value of isInitialized() instead of plain true, which proves that the state is set
  // before the completion step runs.
  social->init([&] { completed = social->isInitialized(); });
  EXPECT_FALSE(completed) << "the completion step never runs inside init";
  w.advance(0.05);
  EXPECT_TRUE(completed);
  social->activateApp();
  social->logAppEvent("Level_Completed_EN_Tom_001");

  auto events = readEvents(file);
  // Two lines from analytics, one each from the engine channel and attribution, and three from the
  // social SDK: init, activation and the event.
  ASSERT_EQ(events.size(), 7u);
  auto is = [](const Json& e, const char* service, const char* call, const char* name) {
    // The time is in whole seconds: the advance of 0.05 leaves even the last lines at
    // 1'800'000'000.
    return e["service"] == service && e["call"] == call && e["name"] == name && e["time"] == 1'800'000'000;
  };
  // The trailing space belongs to the name and must be kept.
  EXPECT_TRUE(is(events[0], "analytics", "user_property", "custom_first_open_time "));
  EXPECT_EQ(events[0]["value"], "1800000000");
  EXPECT_TRUE(is(events[1], "analytics", "event", "Level_Started_EN_Tom_001"));
  EXPECT_FALSE(events[1].contains("value"));
  EXPECT_TRUE(is(events[2], "engine_analytics", "custom_event", "c_level_complete_5"));
  EXPECT_TRUE(is(events[3], "attribution", "event", "qp3hek"));
  EXPECT_TRUE(is(events[4], "social", "init", ""));
  EXPECT_TRUE(is(events[5], "social", "activate_app", ""));
  EXPECT_TRUE(is(events[6], "social", "app_event", "Level_Completed_EN_Tom_001"));
  // The debug log has them too.
  EXPECT_EQ(log.count("Level_Started_EN_Tom_001"), 1);
  EXPECT_EQ(log.count("qp3hek"), 1);

  // A second writer (the next run) appends.
  EventLineWriter again(file);
  again.write("analytics", "event", "second_run");
  // Seven lines plus one: opening the file again must not truncate it.
  EXPECT_EQ(readLines(file).size(), 8u);
}

TEST(DesktopReporting, ActivationBeforeInitIsRefusedAndOddNamesStayOneLine) {
  TempDir dir;
  World w(dir.path());
  auto file = dir / EventLineWriter::kFileName;
  auto out = std::make_shared<EventLineWriter>(file);
  auto social = std::make_shared<engine::DesktopSocialSdk>(w.ctx, out);
  engine::LogCapture log;
  social->activateApp();
  EXPECT_EQ(log.count("before the SDK is initialised"), 1);
  engine::DesktopAnalytics analytics(out);
  // The name holds a line break, quotes and a byte that is not valid UTF-8. The visible text has
  // 20 bytes, so the length of 21 takes in the terminating zero as well.
  analytics.logEvent(std::string("two\nlines \"quoted\" \xff", 21));
  auto lines = readLines(file);
  // Just the analytics event: the refused activation wrote no line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Json::parse(lines[0])["call"], "event");
}

TEST(DesktopReporting, UnwritableFolderIsLoggedOnceNotFatal) {
  TempDir dir;
  World w(dir.path());
  // A plain file bears the name of the folder the writer needs, so that folder cannot be created
  // and each append fails.
  services_test::writeText(dir / "blocker", "a file where the folder should be");
  engine::DesktopAnalytics analytics(std::make_shared<EventLineWriter>(dir / "blocker" / EventLineWriter::kFileName));
  engine::LogCapture log;
  analytics.logEvent("a");
  analytics.logEvent("b");
  // Two failed appends, one message: the log is not flooded by a lasting fault.
  EXPECT_EQ(log.count("cannot append"), 1);
}
