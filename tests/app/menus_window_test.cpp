// The menus in the window: the start screen's carousel, dragged and tapped
// through --input and seen through --screenshot; the level's bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <nlohmann/json.hpp>

#include "app_run.h"
#include "shot.h"
#include "support/source_dirs.h"

namespace tanglewit::test {
namespace {

using nlohmann::json;

// The story tiles' card colours (scene data of the start screen).
const std::map<std::string, Rgba> kCards{
    {"Tom", {180, 83, 9, 255}},        {"Emily", {46, 125, 50, 255}},       {"Joe", {141, 110, 99, 255}},
    {"Family", {173, 20, 87, 255}},    {"Agent", {84, 110, 122, 255}},      {"Betty", {142, 36, 170, 255}},
    {"Prison", {69, 90, 100, 255}},    {"Fitness", {2, 119, 189, 255}},     {"SmithJoe", {135, 109, 99, 255}},
    {"SmithJoe2", {154, 91, 0, 255}},  {"CaptainMary", {0, 121, 107, 255}}, {"ComingSoon", {97, 97, 97, 255}}};
const std::string kTile = "StoryButton";

const json* findObject(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o["name"] == name) return &o;
    if (const json* c = findObject(o["children"], name)) return c;
  }
  return nullptr;
}

json shippedLists() {
  std::ifstream in(tw_test::sourceAssetsDir() / "levels_en.json");
  return json::parse(in);
}

// The scene of a story's first level in the shipped English list.
std::string firstScene(const std::string& story) {
  return story + std::to_string(shippedLists().at(story).at(1).get<int>());
}

bool near(Rgba a, Rgba b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

class MenusWindowTest : public testing::Test {
 protected:
  // Runs the game in the (offscreen) window with a timeline; returns the dump.
  json run(const std::string& scene, const std::string& timeline, const std::string& until) {
    auto input = tmp.write("input.json", timeline);
    auto dump = tmp / "dump.json";
    RunResult r = runTanglewit(tmp, {"--scene", scene, "--input", input.string(), "--frames", until, "--screenshot",
                                     png().string(), "--dump", dump.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    if (r.exitCode != 0) return {};
    return json::parse(readAll(dump));
  }
  std::filesystem::path png() const { return tmp / "shot.png"; }
  const json* object(const json& dump, const std::string& name) {
    for (const json& s : dump["scenes"])
      if (const json* o = findObject(s["objects"], name)) return o;
    return nullptr;
  }
  // The story whose shown tile is centred at screen x ("" when none): 540
  // in the middle, 1240 on the right, -160 on the left.
  std::string tileAt(const json& dump, float x) {
    for (const auto& [story, colour] : kCards) {
      const json* o = object(dump, kTile + story);
      if (!o || !(*o)["activeInHierarchy"].get<bool>()) continue;
      const json& r = (*o)["screenRect"];
      if (std::abs(r["x"].get<float>() + r["width"].get<float>() / 2 - x) < 1) return story;
    }
    return "";
  }

  TempFolder tmp;
};

TEST_F(MenusWindowTest, TheStartScreenShowsThePlayableStoriesAndTheComingSoonTile) {
  json d = run("StartScreen", "[]", "20");
  EXPECT_EQ(d["scene"], "StartScreen");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  // The first story in the middle, the next peeking in on the right, coming
  // soon on the left.
  std::string middle = tileAt(d, 540), right = tileAt(d, 1240);
  ASSERT_NE(middle, "");
  ASSERT_NE(right, "");
  EXPECT_EQ(tileAt(d, -160), "ComingSoon");
  expectColour(shot, 230, 580, kCards.at(middle), (middle + "'s tile in the middle").c_str());
  expectColour(shot, 1075, 1000, kCards.at(right), (right + "'s tile on the right").c_str());
  expectColour(shot, 5, 1000, kCards.at("ComingSoon"), "the coming-soon tile on the left");
  // A tile for every story with levels, none for the others.
  json lists = shippedLists();
  for (const auto& [story, colour] : kCards) {
    if (story == "ComingSoon") continue;
    const json* o = object(d, kTile + story);
    ASSERT_NE(o, nullptr) << story;
    EXPECT_EQ((*o)["active"].get<bool>(), lists.at(story).size() > 2) << story;
  }
}

TEST_F(MenusWindowTest, ADragBringsTheNextStoryToTheMiddleAndATapOpensItsLevel) {
  std::string next = tileAt(run("StartScreen", "[]", "20"), 1240);
  ASSERT_NE(next, "");
  json d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5}])", "80");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(tileAt(d, 540), next);
  expectColour(shot, 230, 580, kCards.at(next), (next + "'s tile in the middle").c_str());
  EXPECT_FALSE(near(shot.at(1075, 1000), kCards.at(next))) << next << " left the right edge";

  d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5},
                             {"frame": 80, "tap": [540, 1100]}])", "120");
  EXPECT_EQ(d["scene"], firstScene(next));
  // The level carries the bars: coins and the four buttons below.
  const json* coins = object(d, "Amount");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ((*coins)["text"], "50");
  for (const char* b : {"HintButton", "Hint2Button", "AdButton", "SkipButton", "LevelsButton"}) {
    const json* o = object(d, b);
    ASSERT_NE(o, nullptr) << b;
    EXPECT_TRUE((*o)["activeInHierarchy"].get<bool>()) << b;
  }
}

TEST_F(MenusWindowTest, TheTopBarOpensLevelSelectAndAWinLeavesForTheLevelCompleteScreen) {
  json d = run("Tom100", R"([{"frame": 10, "tap": "Canvas/LevelChrome/TopBar/LevelsButton"}])", "60");
  EXPECT_EQ(d["scene"], "Levels");
  const json* first = object(d, "Level1");
  ASSERT_NE(first, nullptr);
  const json* caption = findObject((*first)["children"], "Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ((*caption)["text"], "LEVEL 1");

  // Solved: past the correct effect the level-complete screen follows.
  d = run("Tom100", R"([{"frame": 10, "tap": "Canvas/Level/Aslan"}])", "330");
  EXPECT_EQ(d["scene"], "NextLevel");
}

TEST_F(MenusWindowTest, AWonLevelShowsTheLevelCompleteScreenWhoseNextGoesOnAndThenToTheWheel) {
  json d = run("Tom100", R"([{"frame": 10, "tap": "Canvas/Level/Aslan"}])", "330");
  ASSERT_EQ(d["scene"], "NextLevel");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  expectColour(shot, 250, 200, {46, 125, 50, 255}, "the next button");
  expectColour(shot, 115, 510, {180, 83, 9, 255}, "the +20 advert button");
  expectColour(shot, 590, 375, {21, 101, 192, 255}, "the share button");

  // Next goes on to the following level (the first press of a run); won
  // too, the second press, with the desktop's advert ready by then, opens
  // the wheel. Tom101 and Tom102 follow each other, past the index where
  // the rating scene comes instead.
  const json lists = shippedLists();
  const json& tom = lists.at("Tom");
  auto at = std::find(tom.begin(), tom.end(), 101);
  ASSERT_NE(at, tom.end());
  ASSERT_GT(at - tom.begin(), 4) << "the rating scene would follow";
  ASSERT_EQ(std::next(at)->get<int>(), 102) << "the timeline below solves Tom101, then Tom102";
  d = run("Tom101", R"([{"frame": 10, "tap": "Canvas/Level/NumberPad/Digit4"},
                        {"frame": 22, "tap": "Canvas/Level/NumberPad/Digit0"},
                        {"frame": 34, "tap": "Canvas/Level/NumberPad/Ok"},
                        {"frame": 360, "tap": "Canvas/Panel/NextButton"},
                        {"frame": 480, "drag": ["Canvas/Level/Mesale", "Canvas/Level/Question"], "seconds": 0.5},
                        {"frame": 840, "tap": "Canvas/Panel/NextButton"}])",
          "960");
  EXPECT_EQ(d["scene"], "WheelScreen");
}

// The wheel is a round disc of eight coloured slices in the prize table's
// order, counter-clockwise from the pointer; the balance shows beside it.
TEST_F(MenusWindowTest, TheWheelScreenDrawsARoundWheelOfEightSlicesAndTheBalance) {
  json d = run("WheelScreen", "[]", "5");
  ASSERT_EQ(d["scene"], "WheelScreen");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  const Rgba slices[8] = {{246, 196, 69, 255}, {198, 40, 40, 255}, {246, 196, 69, 255}, {21, 101, 192, 255},
                          {246, 196, 69, 255}, {106, 27, 154, 255}, {246, 196, 69, 255}, {46, 125, 50, 255}};
  const int cx = 540, cy = 960 + 120;  // the wheel's centre, y up
  for (int i = 0; i < 8; ++i) {
    // Between the prize's picture and the rim.
    double a = (90.0 + 45.0 * i) * 3.14159265 / 180.0;
    int x = cx + static_cast<int>(std::lround(395 * std::cos(a)));
    int y = cy + static_cast<int>(std::lround(395 * std::sin(a)));
    expectColour(shot, x, y, slices[i], ("slice " + std::to_string(i)).c_str());
  }
  // Round: the wheel's square box shows the screen's ground at its corners.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) expectColour(shot, cx + sx * 420, cy + sy * 420, {243, 233, 210, 255}, "outside the rim");
  const json* amount = object(d, "Amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ((*amount)["text"], "50");
}

}  // namespace
}  // namespace tanglewit::test
