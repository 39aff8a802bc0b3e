// The level plan and the game's registered level types agree: a level (or a
// scene on no list) whose scene exists has every script and companion the
// plan names registered, and
// every level type that can be put on an object is a planned script or
// companion, or one of the plan's not_levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/game_modules.h"
#include "core/register_core_types.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "support/game_harness.h"
#include "support/source_dirs.h"

namespace level_plan_test {

namespace fs = std::filesystem;
using nlohmann::json;

json readPlan() {
  std::ifstream in(tw_test::toolsDir() / "level_plan.json");
  return json::parse(in);
}

// "Virus1..Virus11" names Virus1 to Virus11.
std::vector<std::string> expand(const std::string& entry) {
  auto dots = entry.find("..");
  if (dots == std::string::npos) return {entry};
  std::string first = entry.substr(0, dots), last = entry.substr(dots + 2);
  auto digits = [](const std::string& s) { return s.find_first_of("0123456789"); };
  std::string prefix = first.substr(0, digits(first));
  if (prefix.empty() || last.compare(0, prefix.size(), prefix) != 0) return {entry};
  int from = std::stoi(first.substr(prefix.size())), to = std::stoi(last.substr(prefix.size()));
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

TEST(LevelPlanExpand, ARangeNamesEveryNumberAndAPlainNameItself) {
  EXPECT_EQ(expand("Virus1..Virus3"), (std::vector<std::string>{"Virus1", "Virus2", "Virus3"}));
  EXPECT_EQ(expand("Tom999"), (std::vector<std::string>{"Tom999"}));
}

class LevelPlan : public ::testing::Test {
 protected:
  LevelPlan() {
    // The game's own modules, in the game's order; those with levels count.
    engine::registerEngineTypes(types);
    registerCoreTypes(types);
    for (const GameModule& m : gameModules()) {
      size_t before = types.types().size();
      if (m.registerTypes) m.registerTypes(types);
      if (m.levels)
        for (size_t i = before; i < types.types().size(); ++i) levelTypes.push_back(types.types()[i].get());
    }
  }

  // Scene name -> the types the plan names for it: the stories' levels and
  // the scenes on no list.
  std::map<std::string, std::vector<std::string>> planned(bool withSceneOnly) const {
    std::map<std::string, std::vector<std::string>> out;
    auto add = [&](const std::string& scene, const json& entry) {
      if (withSceneOnly && !fs::exists(harness::gameAssetsDir() / "scenes" / (scene + ".json"))) return;
      auto& names = out[scene];
      for (const char* key : {"scripts", "companions"})
        if (entry.contains(key))
          for (const json& n : entry.at(key)) names.push_back(n.get<std::string>());
    };
    for (const auto& [story, s] : plan.at("stories").items())
      for (const json& level : s.at("levels")) add(story + std::to_string(level.at("number").get<int>()), level);
    for (const json& loose : plan.at("loose_scenes")) add(loose.at("scene").get<std::string>(), loose);
    return out;
  }

  json plan = readPlan();
  engine::TypeRegistry types;
  std::vector<const engine::TypeInfo*> levelTypes;
};

TEST_F(LevelPlan, EveryScriptAndCompanionOfALevelWithASceneIsRegistered) {
  auto levels = planned(true);
  ASSERT_FALSE(levels.empty());
  for (const auto& [scene, names] : levels)
    for (const std::string& name : names) {
      const engine::TypeInfo* t = types.find(name);
      EXPECT_TRUE(t && t->create) << scene << " needs " << name << " registered as a component";
    }
}

TEST_F(LevelPlan, EveryRegisteredLevelComponentIsPlannedOrNotALevel) {
  std::set<std::string> known;
  for (const auto& [scene, names] : planned(false)) known.insert(names.begin(), names.end());
  for (const json& n : plan.at("not_levels"))
    for (const std::string& name : expand(n.at("script").get<std::string>())) known.insert(name);
  ASSERT_FALSE(levelTypes.empty());
  for (const engine::TypeInfo* t : levelTypes) {
    // Abstract bases cannot be put on an object.
    if (!t->create) continue;
    EXPECT_TRUE(known.count(t->name)) << t->name << " is registered but neither planned nor one of not_levels";
  }
}

}  // namespace level_plan_test
