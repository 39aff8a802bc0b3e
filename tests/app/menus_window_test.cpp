// The menus in the window: the start screen's carousel, dragged and tapped
// through --input and seen through --screenshot; the level's bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "app_run.h"
#include "shot.h"

namespace tanglewit::test {
namespace {

using nlohmann::json;

const Rgba kComingSoon{158, 158, 158, 255};

const json* findObject(const json& objects, const std::string& name) {
  for (const json& o : objects) {
    if (o["name"] == name) return &o;
    if (const json* c = findObject(o["children"], name)) return c;
  }
  return nullptr;
}

// The scene of a story's first level in the shipped English list.
std::string firstScene(const std::string& story) {
  std::ifstream in(std::string(TANGLEWIT_SOURCE_ASSETS_DIR) + "/levels_en.json");
  json lists = json::parse(in);
  return story + std::to_string(lists.at(story).at(1).get<int>());
}

json readAsset(const std::string& name) {
  std::ifstream in(std::string(TANGLEWIT_SOURCE_ASSETS_DIR) + "/" + name);
  std::string text, line;
  while (std::getline(in, line))
    if (line.rfind("//", 0) != 0) text += line + "\n";
  return json::parse(text);
}

// The stories with a level in the shipped English lists, once each, in the
// shipped story order: the carousel's tiles before the coming-soon one.
std::vector<std::string> playableStories() {
  json lists = readAsset("levels_en.json");
  std::string order = readAsset("remote_config_2.json").at("story_order");
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from <= order.size()) {
    std::size_t slash = std::min(order.find('/', from), order.size());
    std::string story = order.substr(from, slash - from);
    from = slash + 1;
    if (lists.contains(story) && lists[story].size() > 2 && std::find(out.begin(), out.end(), story) == out.end())
      out.push_back(story);
  }
  return out;
}

// A story tile's card colour (scene data of the start screen).
const json* findInScene(const json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  if (node.is_object() || node.is_array())
    for (const json& child : node)
      if (const json* found = findInScene(child, name)) return found;
  return nullptr;
}

Rgba cardColour(const std::string& story) {
  json scene = readAsset("scenes/StartScreen.json");
  const json* tile = findInScene(scene, "StoryButton" + story);
  const json* card = tile ? findInScene(tile->at("children"), "Card") : nullptr;
  if (!card) return {};
  std::string hex = (*card)["components"][0]["color"];
  auto channel = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); };
  return {channel(0), channel(1), channel(2), 255};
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

  TempFolder tmp;
};

TEST_F(MenusWindowTest, TheStartScreenShowsThePlayableStoriesAndTheComingSoonTile) {
  std::vector<std::string> stories = playableStories();
  ASSERT_GE(stories.size(), 2u) << "Tom and Emily have levels";
  json d = run("StartScreen", "[]", "20");
  EXPECT_EQ(d["scene"], "StartScreen");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  // The first story in the middle, the second peeking in on the right, coming soon on the left.
  expectColour(shot, 230, 580, cardColour(stories[0]), "the first story's tile in the middle");
  expectColour(shot, 1075, 1000, cardColour(stories[1]), "the second story's tile on the right");
  expectColour(shot, 5, 1000, kComingSoon, "the coming-soon tile on the left");
  // The stories without levels have no tile.
  for (const char* story : {"Tom", "Emily", "Joe", "Family", "Agent", "Betty", "Prison", "Fitness", "SmithJoe",
                            "SmithJoe2", "CaptainMary"}) {
    const json* t = object(d, std::string("StoryButton") + story);
    ASSERT_NE(t, nullptr) << story;
    bool playable = std::find(stories.begin(), stories.end(), story) != stories.end();
    EXPECT_EQ((*t)["active"].get<bool>(), playable) << story;
  }
}

TEST_F(MenusWindowTest, ADragBringsTheNextStoryToTheMiddleAndATapOpensItsLevel) {
  std::vector<std::string> stories = playableStories();
  ASSERT_GE(stories.size(), 2u);
  const Rgba second = cardColour(stories[1]);
  json d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5}])", "80");
  Shot shot(png());
  ASSERT_TRUE(shot.ok());
  expectColour(shot, 230, 580, second, "the second story's tile in the middle");
  EXPECT_FALSE(near(shot.at(1075, 1000), second)) << "the second story's tile left the right edge";

  d = run("StartScreen", R"([{"frame": 5, "drag": [[540, 1000], [-160, 1000]], "seconds": 0.5},
                             {"frame": 80, "tap": [540, 1100]}])", "120");
  EXPECT_EQ(d["scene"], firstScene(stories[1]));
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
