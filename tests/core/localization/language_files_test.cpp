// Checks the shipped language files: texts and level lists of every language.
// Stories whose levels are not built yet are reported, not failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_manager/story.h"
#include "core/localization/language.h"
#include "engine/scene/scene_error.h"
#include "engine/scene/scene_files.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "support/source_dirs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = tw_test::sourceAssetsDir();
const fs::path kPlanFile = tw_test::toolsDir() / "level_plan.json";

// A level list is framed by these two: 0 at index 0 and 999 at the end, with the playable numbers
// between.
constexpr int kStartScreen = 0;
constexpr int kNeverPlayed = 999;

// Keys whose presence is itself the switch: a language leaves them out on
// purpose (the other-games button shows only where the key exists).
const std::set<std::string> kPresenceKeys = {"settings_try_our_other_games"};

// Per-level texts; a language without its own falls back to English.
bool isLevelKey(const std::string& key) {
  // The key must be longer than the prefix, so a bare "question_" is no level key.
  for (const char* prefix : {"question_", "tip1_", "tip2_", "endText_"}) {
    const std::string p(prefix);
    if (key.size() > p.size() && key.compare(0, p.size(), p) == 0) return true;
  }
  // Custom texts need at least one digit, an underscore and something after it: in custom1_228 the
  // scan stops at position 7 and 228 follows, while custom_228 has no digit and custom1_ has
  // nothing behind.
  const std::string custom = "custom";
  if (key.compare(0, custom.size(), custom) != 0) return false;
  size_t i = custom.size();
  const size_t digits = i;
  while (i < key.size() && std::isdigit(static_cast<unsigned char>(key[i]))) ++i;
  return i > digits && i + 1 < key.size() && key[i] == '_';
}

// "{N}" format placeholders, sorted: their order may change in a translation.
std::vector<std::string> placeholders(const std::string& text) {
  std::vector<std::string> out;
  // Repeats are kept, so "{0} {0}" differs from "{0}". An empty pair of braces, or one holding
  // anything but digits, is passed over as plain text.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // isdigit is undefined for negative values, which the bytes of a UTF-8 text can be as plain
    // char; hence the cast in the loop below.
    size_t j = i + 1;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i + 1 && j < text.size() && text[j] == '}') out.push_back(text.substr(i, j - i + 1));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Rich-text tags with their arguments, so a changed link id counts too.
std::vector<std::string> tags(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
    // Stopping at either bracket lets a stray opening bracket be dropped and the scan start anew
    // at the next one, so the real tag after it is still found.
    const size_t end = text.find_first_of("<>", i + 1);
    if (end != std::string::npos && text[end] == '>') out.push_back(text.substr(i, end - i + 1));
  }
  // Sorting lets a translation move its tags about; a lost, added or changed one still shows in
  // the comparison.
  std::sort(out.begin(), out.end());
  return out;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s.empty() ? "(none)" : s;
}

// What a translation gets wrong against its English text; empty when sound.
std::vector<std::string> textProblems(const std::string& english, const std::string& translated) {
  std::vector<std::string> problems;
  if (translated.empty()) problems.push_back("empty text");
  if (placeholders(english) != placeholders(translated))
    problems.push_back("placeholders " + joined(placeholders(translated)) + ", English has " +
                       joined(placeholders(english)));
  if (tags(english) != tags(translated))
    problems.push_back("tags " + joined(tags(translated)) + ", English has " + joined(tags(english)));
  // A tag the label does not know (or a malformed one) would show as text.
  auto shown = tags(engine::encodeUtf8(engine::parseRichText(translated, engine::TextStyle{}).characters));
  // An i tag in both languages passes the comparison above, but the label's parser leaves it among
  // the characters, so only this check finds it.
  if (!shown.empty()) problems.push_back("tags shown as text: " + joined(shown));
  return problems;
}

// Whether a plan entry's level is offered in a language: its "languages",
// when given, list the only ones that offer it.
bool offeredIn(const json& entry, const std::string& code) {
  // No "languages" entry means offered in all languages; one that is not an array means offered in
  // none.
  auto langs = entry.find("languages");
  if (langs == entry.end()) return true;
  return langs->is_array() && std::find(langs->begin(), langs->end(), json(code)) != langs->end();
}

// A story's planned level numbers in play order, those a language offers.
// A variant stands in for its level inside a scene, so no list offers it.
std::vector<int> offeredOrder(const json& levels, const std::string& code) {
  std::vector<int> out;
  // A missing "kind" reads as an empty string and so is no variant; a missing "number" throws.
  for (const auto& e : levels)
    if (offeredIn(e, code) && e.value("kind", "") != "story_variant") out.push_back(e.at("number").get<int>());
  return out;
}

// A level list against the plan's play order (of the levels its language
// offers) and the scene files present.
std::vector<std::string> levelListProblems(const std::string& story, const json& list,
                                           const std::vector<int>& planOrder,
                                           const std::function<bool(const std::string&)>& sceneExists) {
  std::vector<std::string> problems;
  // With fewer than two elements there is no start and end to look at, so the check ends here with
  // this one problem.
  if (!list.is_array() || list.size() < 2) return {"not an array of at least 0 and 999"};
  std::vector<int> nums;
  for (const auto& v : list) {
    // A non-integer also ends the check, since the order cannot be compared without all the
    // numbers.
    if (!v.is_number_integer()) return {"holds a non-integer " + v.dump()};
    nums.push_back(v.get<int>());
  }
  if (nums.front() != kStartScreen) problems.push_back("element 0 is " + std::to_string(nums.front()));
  if (nums.back() != kNeverPlayed) problems.push_back("last element is " + std::to_string(nums.back()));

  // planPos is the place in the plan just after the last level matched, and each search starts
  // there, which enforces the order. In 4, 1, 100 against 1, 2, 4, 100, 400 the 4 moves it to 3,
  // the 1 is no longer found, and 100 still matches.
  size_t planPos = 0;
  std::set<int> seen;
  // The first and last elements are left out by position, whatever they hold, so a level number
  // wrongly placed there is not in seen and is also reported below if its scene exists.
  for (size_t i = 1; i + 1 < nums.size(); ++i) {
    const int n = nums[i];
    const std::string scene = story + std::to_string(n);
    // A repeated number gives two problems: this one, and the failed search below, which starts
    // behind its first match.
    if (!seen.insert(n).second) problems.push_back(scene + " listed twice");
    if (!sceneExists(scene)) problems.push_back(scene + " has no scene file");
    auto at = std::find(planOrder.begin() + static_cast<std::ptrdiff_t>(std::min(planPos, planOrder.size())),
                        planOrder.end(), n);
    if (at == planOrder.end()) {
      problems.push_back(scene + " is not in the level plan for this language, or out of its play order");
    } else {
      // Only a match moves the position, so one misplaced number does not make the following ones
      // fail.
      planPos = static_cast<size_t>(at - planOrder.begin()) + 1;
    }
  }
  // The other direction: a planned level is missed only when its scene exists. A planned one
  // without a scene may be absent from the list.
  for (int n : planOrder) {
    const std::string scene = story + std::to_string(n);
    if (sceneExists(scene) && !seen.count(n))
      problems.push_back(scene + " has a scene but is not listed (rerun tools/gen_level_lists.py)");
  }
  return problems;
}

// The text a LocalizeMe with these fields looks up for the level scene, or
// "" when it looks none up (customWithLevel formats its key, fontOnly keeps
// the label's text). Fields left out keep their defaults: custom, no key.
std::string localizedKey(const std::string& scene, const json& fields) {
  // A field that is absent takes the default, so an override with just a customKey is looked up as
  // custom, and one that only sets enabled gives no key.
  const std::string type = fields.value("itemType", std::string("custom"));
  const std::string customKey = fields.value("customKey", std::string());
  if (type == "question") return "question_" + scene;
  if (type == "hint") return "tip1_" + scene;
  if (type == "hint2") return "tip2_" + scene;
  if (type == "endText") return "endText_" + scene;
  if (type == "title") return "level_title";
  if (type == "shopLoading") return "shop_loading";
  if (type == "custom" || type == "customWithOneSpecial") return customKey;
  return "";
}

// Every key the LocalizeMe components of a scene document look up, those of
// the templates it includes too (a template's level texts are the including
// level's). An override naming LocalizeMe counts with the fields it sets.
void collectLocalizedKeys(const std::string& scene, const json& node,
                          const std::function<const json*(const std::string&)>& templ,
                          std::set<std::string>& seenTemplates, std::set<std::string>& keys) {
  auto add = [&](const json& fields) {
    if (!fields.is_object()) return;
    const std::string key = localizedKey(scene, fields);
    if (!key.empty()) keys.insert(key);
  };
  if (node.is_array()) {
    for (const auto& v : node) collectLocalizedKeys(scene, v, templ, seenTemplates, keys);
    return;
  }
  if (!node.is_object()) return;
  // The default is a null value, so a node without "type" just compares unequal.
  if (node.value("type", json()) == "LocalizeMe") add(node);
  // Overrides hold components as an object keyed by type name, not as a list; the array form of
  // ordinary objects is met by the walk at the end.
  auto components = node.find("components");
  if (components != node.end() && components->is_object() && components->contains("LocalizeMe"))
    add((*components)["LocalizeMe"]);
  auto name = node.find("template");
  // insert reports whether the name is new. Going in only once ends the recursion for a template
  // that includes itself, and one visit is enough because the keys depend on the scene name and
  // the fields, not on the place.
  if (name != node.end() && name->is_string() && seenTemplates.insert(name->get<std::string>()).second) {
    if (const json* t = templ(name->get<std::string>()))
      collectLocalizedKeys(scene, *t, templ, seenTemplates, keys);
  }
  // Walking into all nested values finds children, overrides and added components without naming
  // them. An override's LocalizeMe fields are passed again here but add nothing unless they carry
  // a "type" themselves.
  for (const auto& [k, v] : node.items())
    if (v.is_structured()) collectLocalizedKeys(scene, v, templ, seenTemplates, keys);
}

// The texts a level with a scene shows, so every language must have them:
// both hints (the level chrome offers them on every level), what the scene's
// LocalizeMe components look up, and what its script reads itself, found as
// the English level texts named after the scene ("question_Tom120") or, for
// custom texts, after the level's design number ("custom1_228").
std::set<std::string> levelTextKeys(const std::string& scene, const json& sceneDoc, std::optional<int> design,
                                    const json& english,
                                    const std::function<const json*(const std::string&)>& templ) {
  std::set<std::string> keys = {"tip1_" + scene, "tip2_" + scene};
  std::set<std::string> seenTemplates;
  collectLocalizedKeys(scene, sceneDoc, templ, seenTemplates, keys);
  if (english.is_object()) {
    for (const auto& [key, value] : english.items()) {
      if (!isLevelKey(key)) continue;
      // isLevelKey has made sure of an underscore, and the first one ends the prefix:
      // question_Joe12 leaves Joe12, custom1_228 leaves 228.
      const std::string suffix = key.substr(key.find('_') + 1);
      // The design number counts for custom keys only; the scene name counts for all kinds. Design
      // 228 takes custom1_228 and leaves custom1_229.
      if (suffix == scene || (design && key.compare(0, 6, "custom") == 0 && suffix == std::to_string(*design)))
        keys.insert(key);
    }
  }
  return keys;
}

// An empty error means the file was parsed; otherwise value is null, and the tests that ask
// is_object skip or fail on it.
struct Parsed {
  json value;
  std::string error;
};

Parsed parseFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {json(), path.string() + ": cannot be read"};
  std::stringstream text;
  text << in.rdbuf();
  // A malformed file turns into a message with its path, so the set-up for the whole suite goes on
  // and EveryFileParses reports it.
  try {
    return {json::parse(text.str()), ""};
  } catch (const json::exception& e) {
    return {json(), path.string() + ": " + e.what()};
  }
}

bool sceneFileExists(const std::string& scene) {
  return fs::is_regular_file(kAssets / "scenes" / (scene + ".json"));
}

// Every language's files, read once for the whole suite.
class LanguageFilesTest : public ::testing::Test {
 protected:
  struct LanguageFiles {
    std::string code;
    Parsed strings;
    Parsed levels;
  };

  // googletest calls this once before the suite's first test and TearDownTestSuite once after its
  // last, so the tests share the parsed files through the two static pointers.
  static void SetUpTestSuite() {
    languages_ = new std::vector<LanguageFiles>();
    // The vector follows the Language values from 0 up, and english() relies on that by taking the
    // first element.
    for (int i = 0; i < kLanguageCount; ++i) {
      const std::string code = languageFileCode(static_cast<Language>(i));
      languages_->push_back({code, parseFile(kAssets / ("strings_" + code + ".json")),
                             parseFile(kAssets / ("levels_" + code + ".json"))});
    }
    plan_ = new Parsed(parseFile(kPlanFile));
  }
  static void TearDownTestSuite() {
    delete languages_;
    languages_ = nullptr;
    delete plan_;
    plan_ = nullptr;
  }

  static const json& english() { return languages_->front().strings.value; }

  static std::vector<int> planOrder(const std::string& story, const std::string& code) {
    // plan_ is not const, so operator[] on a missing story adds a null and gives an empty order
    // instead of failing.
    return offeredOrder(plan_->value["stories"][story]["levels"], code);
  }

  static std::vector<LanguageFiles>* languages_;
  static Parsed* plan_;
};

std::vector<LanguageFilesTest::LanguageFiles>* LanguageFilesTest::languages_ = nullptr;
Parsed* LanguageFilesTest::plan_ = nullptr;

TEST(LanguageFileChecks, TranslationsAreComparedByPlaceholdersAndTags) {
  struct Case {
    const char* name;
    const char* english;
    const char* translated;
    bool sound;
  };
  const Case cases[] = {
      {"same placeholder", "LEVEL {0}", "SEVİYE {0}", true},
      {"placeholders may move", "{0} of {1}", "{1} içinde {0}", true},
      {"placeholder next to a sign", "{0}% OFF", "%{0} İNDİRİM", true},
      {"placeholder lost", "LEVEL {0}", "SEVİYE", false},
      {"placeholder renumbered", "Device: {0}", "Cihaz: {1}", false},
      {"placeholder doubled", "{0}", "{0} {0}", false},
      {"tags kept", "a <link=\"x\"><u>b</u></link>", "c <link=\"x\"><u>d</u></link>", true},
      {"link id changed", "a <link=\"x\">b</link>", "c <link=\"y\">d</link>", false},
      {"tag dropped", "<size=50%>+</size>20", "+20", false},
      {"unknown tag", "a <i>b</i>", "c <i>d</i>", false},
      {"malformed tag", "<size=big>+</size>", "<size=big>+</size>", false},
      {"empty translation", "OK", "", false},
  };
  // Only sound or not is compared; which problem was found is left open.
  for (const auto& c : cases) {
    EXPECT_EQ(textProblems(c.english, c.translated).empty(), c.sound) << c.name;
  }
}

TEST(LanguageFileChecks, LevelKeysAreTheFourPrefixesAndCustomTexts) {
  EXPECT_TRUE(isLevelKey("question_Joe12"));
  EXPECT_TRUE(isLevelKey("tip1_Tom118"));
  EXPECT_TRUE(isLevelKey("tip2_Emily136"));
  EXPECT_TRUE(isLevelKey("endText_Agent4"));
  EXPECT_TRUE(isLevelKey("custom1_228"));
  EXPECT_FALSE(isLevelKey("question_"));
  EXPECT_FALSE(isLevelKey("custom1_"));
  EXPECT_FALSE(isLevelKey("custom_228"));
  EXPECT_FALSE(isLevelKey("level_title"));
  EXPECT_FALSE(isLevelKey("noti_text1"));
}

TEST(LanguageFileChecks, LevelListsAreFramedPlannedAndBuilt) {
  // Levels 2 and 400 are planned but not among the built scenes, so lists that leave them out are
  // sound.
  const std::vector<int> plan = {1, 2, 4, 100, 400};
  const std::set<std::string> built = {"Agent1", "Agent4", "Agent100"};
  auto exists = [&](const std::string& s) { return built.count(s) > 0; };
  struct Case {
    const char* name;
    json list;
    size_t problems;
  };
  // Some mistakes count twice: 3 has neither a scene nor a plan entry, and a list that starts with
  // 1 has a wrong first element and leaves Agent1 unlisted.
  const Case cases[] = {
      {"built levels in plan order", json{0, 1, 4, 100, 999}, 0},
      {"missing scene file", json{0, 1, 2, 4, 100, 999}, 1},
      {"out of play order", json{0, 4, 1, 100, 999}, 1},
      {"not planned", json{0, 1, 3, 4, 100, 999}, 2},
      {"built but not listed", json{0, 1, 4, 999}, 1},
      {"no start element", json{1, 4, 100, 999}, 2},
      {"no never-played end", json{0, 1, 4, 100}, 2},
      {"twice", json{0, 1, 1, 4, 100, 999}, 2},
      {"not integers", json{0, "1", 999}, 1},
      {"too short", json{0}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(levelListProblems("Agent", c.list, plan, exists).size(), c.problems) << c.name;
  }
}

TEST(LanguageFileChecks, ALevelOfferedInSomeLanguagesIsListedInThoseOnly) {
  // The variant 404 appears in neither order below, although it names no languages.
  const json plan = json::parse(R"([{"number": 1}, {"number": 4, "languages": ["en", "tr"]}, {"number": 100},
                                    {"number": 404, "kind": "story_variant"}])");
  EXPECT_EQ(offeredOrder(plan, "en"), (std::vector<int>{1, 4, 100}));
  EXPECT_EQ(offeredOrder(plan, "ar"), (std::vector<int>{1, 100}));
  // Agent4 has a scene, yet the "ar" list may leave it out: the order given to the check is
  // already cut to that language, so the scene is not missed there.
  const std::set<std::string> built = {"Agent1", "Agent4", "Agent100"};
  auto exists = [&](const std::string& s) { return built.count(s) > 0; };
  struct Case {
    const char* name;
    const char* code;
    json list;
    size_t problems;
  };
  const Case cases[] = {
      {"offered and listed", "tr", json{0, 1, 4, 100, 999}, 0},
      {"offered but left out", "tr", json{0, 1, 100, 999}, 1},
      {"not offered and left out", "ar", json{0, 1, 100, 999}, 0},
      {"not offered but listed", "ar", json{0, 1, 4, 100, 999}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(levelListProblems("Agent", c.list, offeredOrder(plan, c.code), exists).size(), c.problems) << c.name;
  }
}

TEST(LanguageFileChecks, LevelTextsComeFromTheSceneItsTemplatesAndEnglish) {
  // frame includes chrome, and chrome includes itself, so the walk would not end if a template
  // were entered again each time it is named.
  const std::map<std::string, json> templates = {
      {"frame", json::parse(R"({"root": {"name": "Frame", "children": [
          {"name": "Question", "components": [{"type": "LocalizeMe", "itemType": "question"}]},
          {"template": "chrome"}]}})")},
      {"chrome", json::parse(R"({"root": {"name": "Chrome", "children": [
          {"name": "Hint2", "components": [{"type": "LocalizeMe", "itemType": "hint2"}]},
          {"template": "chrome"}]}})")},
  };
  auto templ = [&](const std::string& name) -> const json* {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
  };
  // custom1_229 and endText_Joe13 are here to be left out: they belong to another design and
  // another level. level_title is expected only where a title component asks for it.
  const json english = {{"question_Joe12", "q"}, {"custom1_228", "c"}, {"custom2_228", "c"},
                        {"custom1_229", "other design"}, {"endText_Joe13", "other level"},
                        {"tip1_Joe12", "t"}, {"level_title", "LEVEL {0}"}};
  struct Case {
    const char* name;
    const char* scene;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {"a bare scene needs both hints and its English level texts",
       R"({"objects": [{"name": "Canvas"}]})",
       {"tip1_Joe12", "tip2_Joe12", "question_Joe12", "custom1_228", "custom2_228"}},
      {"LocalizeMe lookups by item type; a format or a kept text looks nothing up",
       R"({"objects": [{"name": "Canvas", "children": [
           {"name": "A", "components": [{"type": "LocalizeMe", "itemType": "endText"}]},
           {"name": "B", "components": [{"type": "LocalizeMe", "customKey": "custom5_Joe12"}]},
           {"name": "C", "components": [{"type": "LocalizeMe", "itemType": "customWithOneSpecial",
                                         "customKey": "joe_note"}]},
           {"name": "D", "components": [{"type": "LocalizeMe", "itemType": "customWithLevel",
                                         "customKey": "not_a_key_{0}"}]},
           {"name": "E", "components": [{"type": "LocalizeMe", "itemType": "fontOnly"}]},
           {"name": "F", "components": [{"type": "LocalizeMe", "itemType": "title"}]}]}]})",
       {"tip1_Joe12", "tip2_Joe12", "question_Joe12", "custom1_228", "custom2_228", "endText_Joe12",
        "custom5_Joe12", "joe_note", "level_title"}},
      {"templates, nested and self-including, and overrides editing, switching off and adding one",
       R"({"objects": [{"template": "frame", "overrides": [
           {"path": "Question", "components": {"LocalizeMe": {"customKey": "joe_caption"}}},
           {"path": "Question", "components": {"LocalizeMe": {"enabled": false}}},
           {"path": ".", "addComponents": [{"type": "LocalizeMe", "itemType": "endText"}]}]}]})",
       {"tip1_Joe12", "tip2_Joe12", "question_Joe12", "custom1_228", "custom2_228", "joe_caption",
        "endText_Joe12"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(levelTextKeys("Joe12", json::parse(c.scene), 228, english, templ), c.expected) << c.name;
  }
  // Without a design number only the scene's own name counts.
  EXPECT_EQ(levelTextKeys("Joe12", json::parse(R"({"objects": []})"), std::nullopt, english, templ),
            (std::set<std::string>{"tip1_Joe12", "tip2_Joe12", "question_Joe12"}));
}

TEST_F(LanguageFilesTest, EveryFileParses) {
  ASSERT_TRUE(plan_->error.empty()) << plan_->error;
  for (const auto& lang : *languages_) {
    EXPECT_TRUE(lang.strings.error.empty()) << lang.strings.error;
    EXPECT_TRUE(lang.levels.error.empty()) << lang.levels.error;
  }
}

TEST_F(LanguageFilesTest, TextsMapKeysToNonEmptyStrings) {
  for (const auto& lang : *languages_) {
    const json& s = lang.strings.value;
    ASSERT_TRUE(s.is_object()) << "strings_" << lang.code << ".json is not an object";
    for (const auto& [key, value] : s.items()) {
      // The type is asked first because get on a value that is not a string throws.
      EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty())
          << "strings_" << lang.code << ".json: " << key << " is " << value.dump();
    }
  }
}

TEST_F(LanguageFilesTest, EveryLanguageHasEveryInterfaceTextOfEnglish) {
  const json& en = english();
  ASSERT_TRUE(en.is_object());
  for (const auto& lang : *languages_) {
    const json& s = lang.strings.value;
    if (!s.is_object()) continue;
    for (const auto& [key, value] : en.items()) {
      // Level texts may be missing here, as they fall back to English, and so may the keys whose
      // absence is itself the switch.
      if (isLevelKey(key) || kPresenceKeys.count(key)) continue;
      EXPECT_TRUE(s.contains(key)) << "strings_" << lang.code << ".json lacks " << key;
    }
    // English is complete: a key only a translation has is a typo or a lost text.
    for (const auto& [key, value] : s.items()) {
      EXPECT_TRUE(en.contains(key)) << "strings_" << lang.code << ".json has " << key << ", English has not";
    }
  }
}

TEST_F(LanguageFilesTest, TranslationsKeepPlaceholdersAndTags) {
  const json& en = english();
  // English is checked against itself too: placeholders and tags then agree of course, but an
  // empty text or a tag the label cannot read is still found.
  for (const auto& lang : *languages_) {
    const json& s = lang.strings.value;
    if (!s.is_object()) continue;
    for (const auto& [key, value] : s.items()) {
      // The order matters: en is const, and operator[] with a missing key is undefined there, so
      // contains has to be asked first.
      if (!en.contains(key) || !value.is_string() || !en[key].is_string()) continue;
      for (const auto& p : textProblems(en[key].get<std::string>(), value.get<std::string>()))
        ADD_FAILURE() << "strings_" << lang.code << ".json: " << key << ": " << p;
    }
  }
}

TEST_F(LanguageFilesTest, PlannedLanguagesAreDistinctLanguageCodes) {
  std::set<std::string> codes;
  for (const auto& lang : *languages_) codes.insert(lang.code);
  const json& stories = plan_->value["stories"];
  ASSERT_TRUE(stories.is_object());
  for (const auto& [story, s] : stories.items()) {
    for (const auto& level : s["levels"]) {
      if (!level.contains("languages")) continue;
      const std::string scene = story + std::to_string(level.at("number").get<int>());
      const json& langs = level["languages"];
      // An empty list would offer the level in no language; leaving the entry out is the way to
      // offer it in all.
      ASSERT_TRUE(langs.is_array() && !langs.empty()) << scene << ": \"languages\" is not a list of codes";
      std::set<std::string> seen;
      for (const auto& c : langs) {
        // A code that no language has would match nothing in offeredIn, and the level would
        // quietly be missing for the language meant.
        EXPECT_TRUE(c.is_string() && codes.count(c.get<std::string>())) << scene << ": unknown language " << c.dump();
        EXPECT_TRUE(seen.insert(c.dump()).second) << scene << ": language " << c.dump() << " twice";
      }
    }
  }
}

TEST_F(LanguageFilesTest, EveryStoryHasAFramedBuiltListInEveryLanguage) {
  const json& stories = plan_->value["stories"];
  ASSERT_TRUE(stories.is_object());
  // The stories must all be in the plan before the lists are compared, since a missing one would
  // count as an empty plan.
  for (const auto& name : kStoryNames) {
    ASSERT_TRUE(stories.contains(std::string(name))) << "level plan lacks " << name;
  }
  for (const auto& lang : *languages_) {
    const json& levels = lang.levels.value;
    ASSERT_TRUE(levels.is_object()) << "levels_" << lang.code << ".json is not an object";
    for (const auto& [key, value] : levels.items()) {
      EXPECT_TRUE(parseStory(key).has_value()) << "levels_" << lang.code << ".json: unknown story " << key;
    }
    for (const auto& name : kStoryNames) {
      const std::string story(name);
      // The const operator[] below needs the key to exist, so a missing story is reported and
      // passed over.
      if (!levels.contains(story)) {
        ADD_FAILURE() << "levels_" << lang.code << ".json lacks " << story;
        continue;
      }
      for (const auto& p : levelListProblems(story, levels[story], planOrder(story, lang.code), sceneFileExists))
        ADD_FAILURE() << "levels_" << lang.code << ".json: " << story << ": " << p;
    }
  }
}

TEST_F(LanguageFilesTest, EveryLevelWithASceneHasItsTextsInEveryLanguage) {
  const json& stories = plan_->value["stories"];
  ASSERT_TRUE(stories.is_object());
  engine::SceneFiles files(kAssets);
  auto templ = [&](const std::string& name) -> const json* {
    // A template that cannot be loaded becomes a failure here, and the null lets the walk go on
    // without it, so the other keys of the scene are still checked.
    try {
      return files.templ(name).get();  // cached by files, so it outlives the call
    } catch (const engine::SceneError& e) {
      ADD_FAILURE() << e.what();
      return nullptr;
    }
  };
  // The stories' levels, then the scenes on no list that show a question of their own.
  std::vector<std::pair<std::string, const json*>> scenes;
  for (const auto& name : kStoryNames) {
    const std::string story(name);
    if (!stories.contains(story)) continue;  // reported by the level-list test
    // The pointers lead into the plan held by the suite, which stays in place for the whole test.
    for (const auto& level : stories[story]["levels"])
      scenes.emplace_back(story + std::to_string(level.at("number").get<int>()), &level);
  }
  if (plan_->value.contains("loose_scenes"))
    for (const auto& loose : plan_->value["loose_scenes"]) scenes.emplace_back(loose.at("scene").get<std::string>(), &loose);
  size_t levels = 0;
  for (const auto& [scene, entry] : scenes) {
    const json& level = *entry;
    std::shared_ptr<const json> doc;
    try {
      doc = files.scene(scene);
    } catch (const engine::SceneError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    // A level without a scene yields no document; it is left to the report in the last test.
    if (!doc) continue;
    ++levels;
    std::optional<int> design;
    if (level.contains("design")) design = level["design"].get<int>();
    for (const auto& key : levelTextKeys(scene, *doc, design, english(), templ)) {
      // All languages must have the key, English too, so a text that the scene looks up but
      // English lacks is reported as well.
      for (const auto& lang : *languages_) {
        if (!lang.strings.value.is_object()) continue;
        EXPECT_TRUE(lang.strings.value.contains(key))
            << "strings_" << lang.code << ".json lacks " << key << ", a text of " << scene;
      }
    }
  }
  // Without this a wrong asset path would let the test pass with nothing checked.
  EXPECT_GT(levels, 0u) << "no level scene found under " << kAssets;
}

// Can fail only on a malformed plan or English file; the counts go to the output and set no limit.
TEST_F(LanguageFilesTest, ReportsWhatIsNotBuiltOrTranslatedYet) {
  const json& stories = plan_->value["stories"];
  ASSERT_TRUE(stories.is_object());
  std::printf("Planned levels still without a scene:\n");
  for (const auto& name : kStoryNames) {
    const std::string story(name);
    const json& order = stories[story]["levels"];
    const auto missing = std::count_if(order.begin(), order.end(), [&](const json& e) {
      return !sceneFileExists(story + std::to_string(e.at("number").get<int>()));
    });
    std::printf("  %-12s %3ld of %3zu\n", story.c_str(), static_cast<long>(missing), order.size());
  }

  const json& en = english();
  ASSERT_TRUE(en.is_object());
  size_t levelTexts = 0;
  for (const auto& [key, value] : en.items()) levelTexts += isLevelKey(key) ? 1 : 0;
  std::printf("Level texts falling back to English (of %zu):\n", levelTexts);
  for (const auto& lang : *languages_) {
    if (!lang.strings.value.is_object()) continue;
    size_t fallback = 0;
    // Level texts of planned levels with a scene are demanded by the test before, so what is
    // counted here normally belongs to levels not built yet.
    for (const auto& [key, value] : en.items())
      if (isLevelKey(key) && !lang.strings.value.contains(key)) ++fallback;
    std::printf("  %-4s %zu\n", lang.code.c_str(), fallback);
  }
}

}  // namespace
