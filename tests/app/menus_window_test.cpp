// The menus in the window: the start screen's carousel, dragged and tapped
// through --input and seen through --screenshot; the level's bars.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app_run.h"
#include "shot.h"

namespace tanglewit::test {
namespace {

using nlohmann::json;

// The story tiles' card colours (scene data of the start screen).
const Rgba kTom{232, 163, 61, 255};
const Rgba kEmily{123, 196, 127, 255};
const Rgba kComingSoon{158, 158, 158, 255};

const json* findObject(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o["name"] == name) return &o;
    if (const json* c = findObject(o["children"], name)) return c;
  }
  return nullptr;
}

// English lists where only Tom and Emily have levels, whatever the shipped
// lists hold, so the start screen's tiles stay put as stories are built.
const std::filesystem::path kTwoStories =
    std::filesystem::path(TANGLEWIT_SOURCE_ASSETS_DIR) / "../tests/menus/data/two_stories/levels_en.json";

// The scene of a story's first level in those lists.
std::string firstScene(const std::string& story) {
  std::ifstream in(kTwoStories);
  json lists = json::parse(in);
  return story + std::to_string(lists.at(story).at(1).get<int>());
}

bool near(Rgba a, Rgba b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

class MenusWindowTest : public testing::Test {
 protected:
  // The shipped assets, linked file by file, with the two stories' lists.
  std::filesystem::path assets() {
    auto dir = tmp / "assets";
    if (std::filesystem::exists(dir)) return dir;
    std::filesystem::create_directory(dir);
    for (const auto& e : std::filesystem::directory_iterator(TANGLEWIT_SOURCE_ASSETS_DIR))
      if (e.path().filename() != "levels_en.json") std::filesystem::create_symlink(e.path(), dir / e.path().filename());
    std::filesystem::copy_file(kTwoStories, dir / "levels_en.json");
    return dir;
  }
  // Runs the game in the (offscreen) window with a timeline; returns the dump.
  json run(const std::string& scene, const std::string& timeline, const std::string& until) {
    auto input = tmp.write("input.json", timeline);
    auto dump = tmp / "dump.json";
    RunResult r = runTanglewit(tmp, {"--scene", scene, "--input", input.string(), "--frames", until, "--screenshot",
                                     png().string(), "--dump", dump.string(), "--assets", assets().string()});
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

  TempFolder tmp;
};

TEST_F(MenusWindowTest, TheStartScreenShowsThePlayableStoriesAndTheComingSoonTile) {
  json d = run("StartScreen", "[]", "20");
  EXPECT_EQ(d["scene"], "StartScreen");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  // Tom in the middle, Emily peeking in on the right, coming soon on the left.
  expectColour(shot, 230, 580, kTom, "Tom's tile in the middle");
  expectColour(shot, 1075, 1000, kEmily, "Emily's tile on the right");
  expectColour(shot, 5, 1000, kComingSoon, "the coming-soon tile on the left");
  // The stories without levels have no tile.
  const json* joe = object(d, "StoryButtonJoe");
  ASSERT_NE(joe, nullptr);
  EXPECT_FALSE((*joe)["active"].get<bool>());
}

TEST_F(MenusWindowTest, ADragBringsTheNextStoryToTheMiddleAndATapOpensItsLevel) {
  json d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5}])", "80");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  expectColour(shot, 230, 580, kEmily, "Emily's tile in the middle");
  EXPECT_FALSE(near(shot.at(1075, 1000), kEmily)) << "Emily left the right edge";

  d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5},
                             {"frame": 80, "tap": [540, 1100]}])", "120");
  EXPECT_EQ(d["scene"], firstScene("Emily"));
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

TEST_F(MenusWindowTest, TheTopBarOpensLevelSelectAndAWinLeavesTheNextLevelPlaceholder) {
  json d = run("Tom100", R"([{"frame": 10, "tap": "Canvas/LevelChrome/TopBar/LevelsButton"}])", "60");
  EXPECT_EQ(d["scene"], "Levels");
  const json* first = object(d, "Level1");
  ASSERT_NE(first, nullptr);
  const json* caption = findObject((*first)["children"], "Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ((*caption)["text"], "LEVEL 1");

  // Solved: past the correct effect the next-level placeholder stays.
  d = run("Tom100", R"([{"frame": 10, "tap": "Canvas/Level/Aslan"}])", "330");
  EXPECT_EQ(d["scene"], "NextLevel");
}

}  // namespace
}  // namespace tanglewit::test
