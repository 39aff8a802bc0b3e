// Every level's solving timeline, replayed through its scene in English,
// Arabic and Turkish, passes it once and when the timeline says (under two
// seeds where the level deals at random); a level whose answer depends on
// the language is replayed in every language. The levels are found by their
// files: every solution, and every planned level or loose scene whose scene
// exists (which then needs a solution). A scene on no list shows its own
// question and asks for the passes the plan gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/input/input_timeline.h"
#include "level_fixture.h"
#include "support/source_dirs.h"

namespace solutions_test {

namespace fs = std::filesystem;
using level_test::LevelTest;
using nlohmann::json;

// A drag may solve a few frames before its end.
constexpr double kDefaultTolerance = 4.0 / 60;

// Every level is played in these, started on a device in the language.
struct ReplayLanguage {
  const char* code;  // as in the language files' names
  engine::SystemLanguage device;
};
constexpr ReplayLanguage kLanguages[] = {
    {"en", engine::SystemLanguage::English},
    {"ar", engine::SystemLanguage::Arabic},
    {"tr", engine::SystemLanguage::Turkish},
};

std::vector<std::string> allLanguageCodes() {
  std::vector<std::string> codes;
  for (int i = 0; i < kLanguageCount; ++i) codes.push_back(languageFileCode(static_cast<Language>(i)));
  return codes;
}

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false, true);
}

// A scene on no list (a loose scene of the plan, or a variant that a scene
// carries instead of its level): opened as it is, its passes are asked for
// and ignored.
struct Loose {
  int passes = 1;      // asked for by its solution
  std::string endsOn;  // the scene it leaves for; empty: it stays
};

struct SolutionCase {
  std::string scene;
  std::string language;  // empty: the scene is on none of the replayed lists
  std::optional<Loose> loose;
  std::uint64_t seed = level_test::kSeed;
  std::string name() const {
    return scene + "_" + (language.empty() ? std::string("nolist") : language) +
           (seed == level_test::kSeed ? "" : "_seed2");
  }
};

void PrintTo(const SolutionCase& c, std::ostream* os) { *os << c.name(); }

struct Planned {
  std::vector<std::string> stories;
  std::set<std::string> scenes;        // every planned scene that exists, and every scene with a solution
  std::map<std::string, Loose> loose;  // those on no list
};

bool sceneExists(const std::string& scene) {
  return fs::exists(harness::gameAssetsDir() / "scenes" / (scene + ".json"));
}

Planned planned() {
  Planned p;
  json plan = readJson(tw_test::toolsDir() / "level_plan.json");
  if (plan.is_object() && plan.contains("stories"))
    for (const auto& [story, s] : plan["stories"].items()) {
      p.stories.push_back(story);
      for (const json& level : s.value("levels", json::array())) {
        std::string scene = story + std::to_string(level.value("number", -1));
        if (!sceneExists(scene)) continue;
        p.scenes.insert(scene);
        if (level.value("kind", "") == "story_variant") p.loose[scene] = Loose{};
      }
    }
  if (plan.is_object() && plan.contains("loose_scenes"))
    for (const json& entry : plan["loose_scenes"]) {
      std::string scene = entry.value("scene", "");
      if (!sceneExists(scene)) continue;
      p.scenes.insert(scene);
      p.loose[scene] = Loose{entry.value("passes", 1), entry.value("endsOn", "")};
    }
  for (const fs::path& dir : level_test::solutionDirs())
    for (const auto& f : fs::directory_iterator(dir))
      if (f.path().extension() == ".json") p.scenes.insert(f.path().stem().string());
  return p;
}

// The (story, number) pairs a scene name can stand for: "SmithJoe21" is
// SmithJoe2's level 1 or SmithJoe's level 21; the lists tell which.
std::vector<std::pair<std::string, int>> splits(const std::string& scene, const std::vector<std::string>& stories) {
  std::vector<std::pair<std::string, int>> out;
  for (const std::string& s : stories) {
    if (scene.compare(0, s.size(), s) != 0 || scene.size() == s.size() || scene.size() - s.size() > 6) continue;
    std::string rest = scene.substr(s.size());
    if (std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
      out.emplace_back(s, std::stoi(rest));
  }
  return out;
}

bool onList(const std::string& language, const std::vector<std::pair<std::string, int>>& levels) {
  json lists = readJson(harness::gameAssetsDir() / ("levels_" + language + ".json"));
  for (const auto& [story, number] : levels) {
    if (!lists.is_object() || !lists.contains(story) || !lists[story].is_array()) continue;
    for (const json& n : lists[story])
      if (n.is_number_integer() && n.get<int>() == number) return true;
  }
  return false;
}

// A table keyed by language names, such as a Language_String_Dict of
// answers, anywhere in a scene's data.
bool holdsLanguageTable(const json& v) {
  if (v.is_object() && !v.empty()) {
    bool table = true;
    for (const auto& [key, value] : v.items()) table = table && parseLanguage(key).has_value();
    if (table) return true;
  }
  if (v.is_structured())
    for (const json& child : v)
      if (holdsLanguageTable(child)) return true;
  return false;
}

// A level's answer depends on the language when its scene holds a table per
// language or its solution plays some steps in some languages only.
bool dependsOnLanguage(const std::string& scene) {
  fs::path file = level_test::solution(scene);
  if (!file.empty())
    if (auto timeline = engine::InputTimeline::load(file); timeline && timeline->hasLanguageEntries()) return true;
  return holdsLanguageTable(readJson(harness::gameAssetsDir() / "scenes" / (scene + ".json")));
}

// A level that deals at random says so in its solution, which must then win
// under a second seed too.
bool dealsAtRandom(const std::string& scene) {
  fs::path file = level_test::solution(scene);
  if (file.empty()) return false;
  json doc = readJson(file);
  return doc.is_object() && doc.value("random", false);
}

std::vector<SolutionCase> solutionCases() {
  Planned p = planned();
  std::vector<SolutionCase> out;
  for (const std::string& scene : p.scenes) {
    std::vector<SolutionCase> cases;
    auto loose = p.loose.find(scene);
    std::vector<std::string> codes;
    for (const ReplayLanguage& l : kLanguages) codes.push_back(l.code);
    if (dependsOnLanguage(scene)) codes = allLanguageCodes();
    for (const std::string& code : codes) {
      if (loose != p.loose.end()) {
        cases.push_back({scene, code, loose->second});
      } else if (onList(code, splits(scene, p.stories))) {
        cases.push_back({scene, code});
      }
    }
    if (cases.empty()) cases.push_back({scene, ""});
    if (dealsAtRandom(scene)) {
      size_t n = cases.size();
      for (size_t i = 0; i < n; ++i) {
        cases.push_back(cases[i]);
        cases.back().seed = level_test::kOtherSeed;
      }
    }
    out.insert(out.end(), cases.begin(), cases.end());
  }
  return out;
}

engine::SystemLanguage deviceLanguage(const std::string& code) {
  for (const ReplayLanguage& l : kLanguages)
    if (code == l.code) return l.device;
  return engine::SystemLanguage::English;
}

class Solution : public LevelTest, public ::testing::WithParamInterface<SolutionCase> {
 protected:
  Solution() : LevelTest(deviceLanguage(GetParam().language), GetParam().seed) {}
  // The other languages are chosen in the game, as the language popup does,
  // before the level opens. False when the language's files fail.
  static bool chooseLanguage(const std::string& code) {
    if (languageFileCode(Strings::curLang()) == code) return true;
    for (int i = 0; i < kLanguageCount; ++i)
      if (languageFileCode(static_cast<Language>(i)) == code) return Strings::curLang(static_cast<Language>(i));
    return false;
  }
};

TEST_P(Solution, ReplayedThroughTheScenePassesItOnceWhenItSays) {
  const SolutionCase& c = GetParam();
  ASSERT_FALSE(c.language.empty()) << c.scene << " is on none of the English, Arabic and Turkish level lists";
  fs::path file = level_test::solution(c.scene);
  ASSERT_FALSE(file.empty()) << c.scene << " has a scene but no solution: add " << c.scene
                             << ".json to its pack's solutions folder (tests/levels/README.md)";
  auto timeline = engine::InputTimeline::load(file);
  ASSERT_TRUE(timeline) << timeline.error();
  const int passesAsked = c.loose ? c.loose->passes : 1;
  ASSERT_TRUE(timeline->passAfter || passesAsked == 0)
      << file.string() << " needs \"passAfter\": the seconds from its end to the pass";
  double tolerance = timeline->tolerance.value_or(kDefaultTolerance);

  ASSERT_TRUE(chooseLanguage(c.language)) << c.language;
  open(c.scene);
  ASSERT_EQ(languageFileCode(Strings::curLang()), c.language);
  if (c.loose) {
    // On no list it shows its own question, not the stored level's.
    auto* question = game.ctx().find("Canvas") ? game.ctx().find("Canvas")->find("Level/Question") : nullptr;
    auto* localized = question ? question->getComponent<LocalizeMe>() : nullptr;
    ASSERT_TRUE(localized) << c.scene << " has no localized Canvas/Level/Question";
    EXPECT_EQ(localized->BuildText(""), Strings::cur().at("question_" + c.scene));
  }
  game.replay(file);
  EXPECT_EQ(passes(), 0);
  if (passesAsked > 0) {
    // Waits past the pass a solution says, however long its level runs on.
    EXPECT_NEAR(runUntilPassed(std::max(10.0, *timeline->passAfter + tolerance + 1)), *timeline->passAfter, tolerance);
  }
  game.advance(2);
  EXPECT_EQ(passes(), passesAsked);
  if (!c.loose) {
    EXPECT_NE(game.activeScene(), c.scene);  // on along the road
  } else {
    EXPECT_EQ(game.activeScene(), c.loose->endsOn.empty() ? c.scene : c.loose->endsOn);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Solution, ::testing::ValuesIn(solutionCases()),
                         [](const auto& i) { return i.param.name(); });

TEST(SolutionFiles, ASceneNameStandsForEachStoryItCanStartWith) {
  using Level = std::pair<std::string, int>;
  std::vector<std::string> stories{"Tom", "SmithJoe", "SmithJoe2"};
  EXPECT_EQ(splits("Tom118", stories), (std::vector<Level>{{"Tom", 118}}));
  EXPECT_EQ(splits("SmithJoe21", stories), (std::vector<Level>{{"SmithJoe", 21}, {"SmithJoe2", 1}}));
  EXPECT_TRUE(splits("Tom", stories).empty());
  EXPECT_TRUE(splits("Virus3", stories).empty());
  EXPECT_TRUE(splits("Tom1x", stories).empty());
}

// Every main level scene the game ships loads with the level types.
TEST_F(LevelTest, EveryShippedLevelSceneLoads) {
  int levels = 0;
  for (const auto& entry : fs::directory_iterator(harness::gameAssetsDir() / "scenes")) {
    std::string name = entry.path().stem().string();
    if (!std::isdigit(static_cast<unsigned char>(name.back()))) continue;
    game.loadScene(name);
    EXPECT_EQ(game.activeScene(), name) << game.scenes().lastError();
    ++levels;
  }
  EXPECT_GE(levels, 6);
}

}  // namespace solutions_test
