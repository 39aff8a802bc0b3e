// The executable plays a scene headless from an input timeline; the dump it
// writes at exit tells what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_run.h"
#include "support/source_dirs.h"

namespace tanglewit::test {
namespace {

using nlohmann::json;

const json* findObject(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o["name"] == name) return &o;
    if (const json* c = findObject(o["children"], name)) return c;
  }
  return nullptr;
}

class ReplayTest : public testing::Test {
 protected:
  // Runs the demo scene with the timeline; returns the dump.
  json play(const std::string& timeline, std::vector<std::string> extra = {}) {
    auto input = tmp.write("input.json", timeline);
    auto dump = tmp / "dump.json";
    std::vector<std::string> args{"--headless", "--scene", "demo", "--input", input.string(), "--dump", dump.string()};
    if (extra.empty()) extra = {"--seconds", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    last = runTanglewit(tmp, args);
    if (last.exitCode != 0) return {};
    return json::parse(readAll(dump));
  }
  const json& object(const json& dump, const std::string& name) {
    for (const json& s : dump["scenes"])
      if (const json* o = findObject(s["objects"], name)) return *o;
    static const json none;
    ADD_FAILURE() << "no object " << name;
    return none;
  }

  TempFolder tmp;
  RunResult last;
};

TEST_F(ReplayTest, TimelineDrivesTheSceneAndTheDumpShowsTheOutcome) {
  // An event of an earlier run is no event of this one.
  std::filesystem::create_directories(tmp / "data");
  tmp.write("data/service_events.jsonl", R"({"service": "analytics", "call": "event", "name": "old_run"})" "\n");
  json d = play(R"({"events": [
    {"frame": 2, "tap": "TapButton"},
    {"frame": 6, "tap": "Canvas/TapButton"},
    {"frame": 9, "tap": [540, 300]},
    {"time": 0.2, "back": true},
    {"frame": 15, "orientation": 3},
    {"frame": 16, "acceleration": [0.5, 0, -0.8]},
    {"frame": 18, "pause": true},
    {"frame": 19, "resume": true},
    {"frame": 20, "pause": true}
  ]})", {"--frames", "22"});  // the scene's first frame, then timeline frames 0 to 20
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_EQ(d["scene"], "demo");
  // Two taps on the button by name and path; the one on an empty spot counts nothing.
  EXPECT_EQ(object(d, "Counter")["text"], "Taps: 2");
  const json& panel = object(d, "BackPanel");
  EXPECT_EQ(panel["active"], true);
  EXPECT_EQ(object(d, "BackText")["activeInHierarchy"], true);
  EXPECT_EQ(object(d, "Sensors")["text"], "Orientation 3  Tilt 0.5 0.0 -0.8  Touches 0");
  EXPECT_EQ(object(d, "Pauses")["text"], "Paused 2  Resumed 1");
  // Screen rectangles are where the scene put the button (centre 540, 1160).
  const json& rect = object(d, "TapButton")["screenRect"];
  EXPECT_FLOAT_EQ(rect["x"].get<float>(), 280);
  EXPECT_FLOAT_EQ(rect["y"].get<float>(), 1070);
  EXPECT_FLOAT_EQ(rect["width"].get<float>(), 520);
  // Components with their enabled flags.
  bool hasButton = false;
  for (const json& c : object(d, "TapButton")["components"])
    if (c["type"] == "Button") hasButton = c["enabled"] == true;
  EXPECT_TRUE(hasButton);
  // Each tap reported an analytics event during the run.
  int taps = 0;
  for (const json& e : d["analytics"]) {
    EXPECT_NE(e["name"], "old_run");
    taps += e["service"] == "analytics" && e["call"] == "event" && e["name"] == "demo_tap" ? 1 : 0;
  }
  EXPECT_EQ(taps, 2) << d["analytics"].dump();
  EXPECT_EQ(d["frames"], 22);
}

// Entries for other languages than the game's are left out.
TEST_F(ReplayTest, OnlyTheGamesLanguagePlaysItsEntries) {
  const char* timeline = R"({"passAfter": 1, "events": [
    {"frame": 2, "tap": "TapButton"},
    {"frame": 6, "tap": "TapButton", "languages": ["tr", "ar"]},
    {"frame": 10, "tap": "TapButton", "languages": ["tr"]},
    {"frame": 30, "tap": "TapButton", "languages": ["en"]}]})";
  struct Case {
    const char* lang;
    const char* taps;
  };
  for (const Case& c : {Case{"tr", "Taps: 3"}, Case{"ar", "Taps: 2"}, Case{"en", "Taps: 2"}}) {
    SCOPED_TRACE(c.lang);
    json d = play(timeline, {"--lang", c.lang, "--frames", "40"});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(object(d, "Counter")["text"], c.taps);
  }
}

TEST_F(ReplayTest, DragAndFramesLimit) {
  // A drag that starts on the button and leaves it is no click; --frames
  // stops the run where it says.
  json d = play(R"([{"frame": 1, "drag": ["TapButton", [540, 200]], "seconds": 0.2}])", {"--frames", "40"});
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_EQ(object(d, "Counter")["text"], "Taps: 0");
  EXPECT_EQ(object(d, "BackPanel")["active"], false);
  EXPECT_EQ(d["frames"], 40);
}

TEST_F(ReplayTest, BadTimelinesAreRefusedWithTheEntry) {
  struct Case {
    const char* timeline;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"frame": 3, "tap": "NoSuchThing"}])", "input entry 0: no active object named 'NoSuchThing'"},
      {R"([{"frame": 1, "tap": "TapButton"}, {"frame": 1, "release": 4}])", "input entry 1: finger 4 is not down"},
      {R"([{"frame": 1, "wiggle": true}])", "entry 0: unknown key \"wiggle\""},
      {R"([{"tap": "TapButton"}])", "entry 0: needs exactly one of \"frame\" and \"time\""},
      {R"([{"frame": 1, "tap": "A", "back": true}])", "two actions"},
      {R"([{"frame": 1, "orientation": 9}])", "a value from 0 to 6"},
      {R"({"frames": []})", "expected a list or {\"events\": [...]}"},
      {"[{", "not valid JSON"},
  };
  for (const Case& c : cases) {
    play(c.timeline);
    EXPECT_EQ(last.exitCode, 1) << c.timeline;
    EXPECT_NE(last.err.find(c.message), std::string::npos) << c.timeline << "\n" << last.err;
  }
}

// Headless, a level's pass loads the next scene in the background; that
// load takes the same number of frames on every run, so one timeline and
// one frame count always end in the same scene.
TEST(HeadlessReplay, TheSameTimelineEndsInTheSameSceneOnEveryRun) {
  TempFolder tmp;
  auto input = tmp.write("input.json", R"([{"time": 0.5, "tap": "Aslan"}])");
  auto sceneAfter = [&](int frames) {
    std::filesystem::remove_all(tmp / "data");  // every run a first start
    auto dump = tmp / "dump.json";
    RunResult r = runTanglewit(tmp, {"--headless", "--scene", "Tom100", "--input", input.string(), "--frames",
                                     std::to_string(frames), "--dump", dump.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.exitCode == 0 ? json::parse(readAll(dump))["scene"].get<std::string>() : std::string();
  };
  // The first frame that ends on the next scene.
  int before = 30, after = 600;
  ASSERT_EQ(sceneAfter(before), "Tom100");
  ASSERT_NE(sceneAfter(after), "Tom100") << "the lion's pass never left the level";
  while (after - before > 1) {
    int mid = (before + after) / 2;
    (sceneAfter(mid) == "Tom100" ? before : after) = mid;
  }
  std::string next = sceneAfter(after);
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(sceneAfter(before), "Tom100") << "run " << run;
    EXPECT_EQ(sceneAfter(after), next) << "run " << run;
  }
}

// The level tests' solutions, sorted: each is a case of its own, so that
// the shards of the suite replay them side by side.
std::vector<std::filesystem::path> levelSolutions() {
  namespace fs = std::filesystem;
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(tw_test::testsDir() / "levels"))
    if (e.path().parent_path().filename() == "solutions" && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(HeadlessReplay, TheLevelTestsHaveSolutionsToReplay) { EXPECT_GE(levelSolutions().size(), 18u); }

// The level tests' solutions play in the app as in the tests: each, replayed
// headless, leaves its level for the next scene (or, on no list, asks for
// its pass and stays).
class EverySolutionOfTheLevelTests : public testing::TestWithParam<std::filesystem::path> {};

// Game seconds to replay a solution for: 20, or more for a level whose
// answer comes late (a clock that must run down first).
int replaySeconds(const std::filesystem::path& solution) {
  const json timeline = json::parse(readAll(solution), nullptr, false, true);
  double end = 0;
  if (timeline.is_object())
    for (const json& e : timeline.value("events", json::array()))
      end = std::max(end, e.value("time", 0.0) + e.value("seconds", 0.0));
  const double pass = timeline.is_object() ? timeline.value("passAfter", 0.0) : 0.0;
  return std::max(20, static_cast<int>(std::ceil(end + pass)) + 2);
}

TEST_P(EverySolutionOfTheLevelTests, WinsItsLevelInTheApp) {
  TempFolder tmp;
  const std::filesystem::path& solution = GetParam();
  std::string scene = solution.stem().string();
  auto dump = tmp / "dump.json";
  RunResult r = runTanglewit(tmp, {"--headless", "--scene", scene, "--input", solution.string(), "--seconds",
                                   std::to_string(replaySeconds(solution)), "--dump", dump.string()});
  ASSERT_EQ(r.exitCode, 0) << scene << ": " << r.err;
  const json state = json::parse(readAll(dump));
  const bool left = state.at("scene").get<std::string>() != scene;
  const bool asked = state.at("passesAsked").get<int>() > 0;
  EXPECT_TRUE(left || asked) << scene << " was not won";
}

INSTANTIATE_TEST_SUITE_P(HeadlessReplay, EverySolutionOfTheLevelTests, testing::ValuesIn(levelSolutions()),
                         [](const testing::TestParamInfo<std::filesystem::path>& solution) {
                           return solution.param.stem().string();
                         });

}  // namespace
}  // namespace tanglewit::test
