// The executable's command line: clear refusals, and the keys it documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "app_run.h"
#include "engine/sdl/sdl_input.h"

namespace tanglewit::test {
namespace {

// The exit code is 2 when the command line itself is refused, and 1 when it is well formed but
// names something that is missing or unknown.
struct BadRun {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  // Looked for in the error output right after "tanglewit: ", so it may be just the start of the
  // full message.
  std::string message;
};

class FlagsTest : public testing::TestWithParam<BadRun> {
 protected:
  TempFolder tmp;
};

TEST_P(FlagsTest, RefusedWithAMessage) {
  const BadRun& c = GetParam();
  RunResult r = runTanglewit(tmp, c.args);
  EXPECT_EQ(r.exitCode, c.exitCode);
  EXPECT_NE(r.err.find("tanglewit: " + c.message), std::string::npos) << r.err;
}

// The number in SeedTooBig is 2 to the power 64, one more than an unsigned 64-bit integer can
// hold. HeadlessReplayWithoutALimit names an input file that the test does not create, and still
// expects the complaint about the missing limit and code 2, not the bad timeline of
// MissingTimeline.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagsTest,
    testing::Values(BadRun{"UnknownFlag", {"--fullscreen"}, 2, "unknown flag '--fullscreen' (see --help)"},
                    BadRun{"MissingValue", {"--frames"}, 2, "--frames needs a value"},
                    BadRun{"NotANumber", {"--frames", "ten"}, 2, "--frames needs a whole number above 0, not 'ten'"},
                    BadRun{"NegativeSeconds", {"--seconds", "-1"}, 2, "--seconds needs a number above 0"},
                    BadRun{"FramesAndSeconds", {"--frames", "3", "--seconds", "1"}, 2, "--frames and --seconds cannot be used together"},
                    BadRun{"NotPng", {"--screenshot", "out.jpg"}, 2, "--screenshot writes a PNG"},
                    BadRun{"TinyWindow", {"--size", "10x10"}, 2, "--size needs WIDTHxHEIGHT"},
                    BadRun{"SeedNotANumber", {"--seed", "-3"}, 2, "--seed needs a whole number from 0 to"},
                    BadRun{"SeedTooBig", {"--seed", "18446744073709551616"}, 2, "--seed needs a whole number"},
                    BadRun{"MissingScene", {"--headless", "--scene", "NoSuchLevel"}, 1, "no scene named 'NoSuchLevel'"},
                    BadRun{"MissingAssets", {"--headless", "--assets", "/nonexistent/assets"}, 1,
                           "the asset folder /nonexistent/assets is missing"},
                    BadRun{"MissingSettings", {"--headless", "--settings", "/nonexistent/settings.json"}, 1,
                           "the settings file /nonexistent/settings.json is missing"},
                    BadRun{"UnknownLanguage", {"--headless", "--lang", "xx-nothing"}, 1, "unknown language code 'xx-nothing'"},
                    BadRun{"MissingTimeline", {"--headless", "--frames", "2", "--input", "/nonexistent/input.json"}, 1,
                           "bad input timeline"},
                    BadRun{"HeadlessReplayWithoutALimit", {"--headless", "--input", "in.json"}, 2,
                           "a headless replay (--headless --input) needs --frames N or --seconds S"}),
    [](const testing::TestParamInfo<BadRun>& i) { return std::string(i.param.name); });

// Every key of the window is in --help and in the README.
TEST(KeysTest, HelpAndReadmeListEveryKey) {
  TempFolder tmp;
  RunResult r = runTanglewit(tmp, {"--help"});
  ASSERT_EQ(r.exitCode, 0);
  std::string readme = readAll(TANGLEWIT_README);
  // The window's own key list is the reference. Each of its lines must appear word for word in
  // both texts, so rewording a key means changing the README as well.
  std::stringstream keys(engine::SdlInput::keysHelp());
  std::string line;
  int n = 0;
  while (std::getline(keys, line)) {
    if (line.empty()) continue;
    ++n;
    EXPECT_NE(r.out.find(line), std::string::npos) << "--help lacks: " << line;
    EXPECT_NE(readme.find(line), std::string::npos) << "README lacks: " << line;
  }
  // Without a lower bound, an empty key list would pass the loop unchecked.
  EXPECT_GE(n, 8);
  for (const char* flag : {"--scene", "--headless", "--frames", "--seconds", "--screenshot", "--data", "--settings", "--lang",
                           "--input", "--dump"}) {
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
    EXPECT_NE(readme.find(flag), std::string::npos) << flag;
  }
}

// The dump tells the language the game runs in, with a timeline or without.
// The scripts answer --help at once: no build, no display.
TEST(ScriptsTest, HelpNeedsNoBuildAndPlayListsEveryFlag) {
  TempFolder tmp;
  std::filesystem::path scripts = std::filesystem::path(TANGLEWIT_README).parent_path() / "scripts";
  // Runs a script's --help with the display variables removed and returns what it printed on both
  // streams. Each call overwrites help.txt, so the text is read back before the next one.
  auto help = [&](const std::string& script) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + (scripts / script).string() +
                          " --help > " + (tmp / "help.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script;
    return readAll(tmp / "help.txt");
  };
  std::string play = help("play.sh"), test = help("test.sh");
  RunResult game = runTanglewit(tmp, {"--help"});
  // Cuts out the part from "flags:" up to "keys and mouse". The second argument of substr is a
  // length, hence the subtraction. If the heading "flags:" is gone, substr throws and the test
  // fails.
  std::stringstream lines(game.out.substr(game.out.find("flags:"), game.out.find("keys and mouse") - game.out.find("flags:")));
  std::string line;
  int flags = 0;
  while (std::getline(lines, line)) {
    // A flag's line starts with two blanks and a dash; headings and continuation lines are passed
    // over.
    if (line.rfind("  -", 0) != 0) continue;
    ++flags;
    EXPECT_NE(play.find(line), std::string::npos) << "play.sh --help lacks: " << line;
  }
  EXPECT_GE(flags, 10);
  EXPECT_NE(test.find("--plain"), std::string::npos) << test;
}

// Without a display play.sh stops before building and prints a command that
// runs without one: the game reaches its start screen and saves a picture.
TEST(ScriptsTest, PlayWithoutADisplaySuggestsACommandThatWorks) {
  TempFolder tmp;
  std::filesystem::path play = std::filesystem::path(TANGLEWIT_README).parent_path() / "scripts" / "play.sh";
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + play.string() + " > " +
                        (tmp / "out.txt").string() + " 2>&1";
  // std::system gives a wait status, not the exit code, so it has to be unpacked before it is
  // compared.
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::stringstream out(readAll(tmp / "out.txt"));
  std::vector<std::string> args;
  std::string line;
  while (std::getline(out, line)) {
    std::stringstream words(line);
    std::string word;
    // Takes the suggested command from the output: a line whose first word is the script, with the
    // words after it as arguments. The split is at blanks, so a quoted argument containing one
    // would come apart.
    if (!(words >> word) || word != "./scripts/play.sh") continue;
    while (words >> word) args.push_back(word);
  }
  ASSERT_FALSE(args.empty()) << readAll(tmp / "out.txt");
  auto shot = std::find(args.begin(), args.end(), "--screenshot");
  ASSERT_NE(shot, args.end());
  ASSERT_NE(shot + 1, args.end());
  // Sends the picture to the temporary folder instead of the place the script suggests. This has
  // to come before the insert below, which may move the vector's elements and leave shot dangling.
  shot[1] = (tmp / "start.png").string();
  args.insert(args.end(), {"--dump", (tmp / "dump.json").string()});

  // The game as a machine without a display runs it.
  struct NoDisplay {
    std::vector<std::pair<std::string, std::string>> saved;
    NoDisplay() {
      // Saves and removes the variables that are set. One that was not set is not recorded, so the
      // destructor does not create it. The value is copied before unsetenv, which may invalidate
      // the pointer.
      for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(var)) saved.emplace_back(var, v), unsetenv(var);
    }
    ~NoDisplay() {
      for (auto& [var, value] : saved) setenv(var.c_str(), value.c_str(), 1);
    }
  };
  RunResult r;
  {
    // The child inherits the environment of the test process, so the variables have to be gone
    // while it starts. The block restores them right after the run, before an assertion can leave
    // the test.
    NoDisplay noDisplay;
    r = runTanglewit(tmp, args);
  }
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "start.png"));
  EXPECT_EQ(nlohmann::json::parse(readAll(tmp / "dump.json"))["scene"], "StartScreen");
}

TEST(LanguageTest, LangFlagSetsTheLanguageTheGameRunsIn) {
  TempFolder tmp;
  auto input = tmp.write("in.json", R"([{"frame": 0, "orientation": 1}])");
  auto dump = tmp / "d.json";
  RunResult r = runTanglewit(tmp, {"--headless", "--frames", "2", "--lang", "tr", "--input", input.string(), "--dump",
                                   dump.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(readAll(dump).find("\"language\": \"TR\""), std::string::npos);
  EXPECT_NE(readAll(dump).find("\"systemLanguage\": \"Turkish\""), std::string::npos);

  // Uses the data folder the Turkish run has left behind, so the flag must also win over anything
  // saved there. This time there is no timeline.
  r = runTanglewit(tmp, {"--headless", "--frames", "2", "--lang", "de", "--dump", dump.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(readAll(dump).find("\"language\": \"DE\""), std::string::npos);
}

// --lang takes the game's own codes as its level lists write them; Hindi,
// Malay and simplified Chinese systems show English, as --help says.
TEST(LanguageTest, LangFlagTakesTheGamesOwnCodes) {
  // The system language and the language the game shows are checked apart, because they can
  // differ: "hi" gives the system Hindi but the game EN.
  struct Case {
    const char* code;
    const char* system;
    const char* language;
  } cases[] = {
      {"kr", "Korean", "KR"},   {"jp", "Japanese", "JP"},  {"cnt", "ChineseTraditional", "CNT"},
      {"cz", "Czech", "CZ"},    {"vn", "Vietnamese", "VN"}, {"CNS", "ChineseSimplified", "EN"},
      {"hi", "Hindi", "EN"},    {"ms", "Malay", "EN"},     {"in", "Indonesian", "IN"},
  };
  TempFolder tmp;
  RunResult help = runTanglewit(tmp, {"--help"});
  EXPECT_NE(help.out.find("Hindi, Malay and simplified"), std::string::npos) << help.out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto dump = tmp / (std::string(c.code) + ".json");
    // Each code has a data folder of its own, so no run can pick up a language from the one
    // before.
    RunResult r = runTanglewit(tmp, {"--headless", "--frames", "2", "--lang", c.code, "--data",
                                     (tmp / c.code).string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json d = nlohmann::json::parse(readAll(dump));
    EXPECT_EQ(d["systemLanguage"], c.system);
    EXPECT_EQ(d["language"], c.language);
  }
}

// The falling-apples level spawns its apples at random places: where they
// are after 150 frames shows how the run's random source was seeded.
class SeedTest : public testing::Test {
 protected:
  // Runs the level and returns one line per apple with its rectangle, so two runs can be compared
  // as plain strings.
  std::string apples(std::vector<std::string> extra) {
    auto dump = tmp / "dump.json";
    // The run counter gives each start a new data folder, so that saved progress cannot make two
    // runs alike or different.
    std::vector<std::string> args{"--headless", "--frames", "150", "--scene", "Tom107", "--dump", dump.string(),
                                  "--data", (tmp / ("data" + std::to_string(runs++))).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult r = runTanglewit(tmp, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string places;
    collect(nlohmann::json::parse(readAll(dump))["scenes"], places);
    // Two runs without apples would both return an empty string and pass for equal.
    EXPECT_FALSE(places.empty()) << "no apple spawned";
    return places;
  }
  // Walks the tree depth first, through the objects of a scene and the children of an object.
  // Apples are listed in tree order, so equal strings mean the same places in the same order.
  static void collect(const nlohmann::json& objects, std::string& out) {
    for (const auto& o : objects) {
      if (o.contains("name") && o["name"] == "Apple") out += o["rect"].dump() + "\n";
      if (o.contains("objects")) collect(o["objects"], out);
      if (o.contains("children")) collect(o["children"], out);
    }
  }
  TempFolder tmp;
  int runs = 0;
};

TEST_F(SeedTest, EachStartDrawsAfreshUnlessASeedOrAReplayFixesIt) {
  auto input = tmp.write("in.json", R"([{"frame": 0, "orientation": 1}])").string();
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    // Whether two starts with these flags must put the apples in the same places.
    bool same;
  } cases[] = {
      {"a start as a player's", {}, false},
      {"the same seed", {"--seed", "7"}, true},
      {"a replay", {"--input", input}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string first = apples(c.flags), second = apples(c.flags);
    EXPECT_EQ(first == second, c.same) << first << "\n" << second;
  }
  // Repeating a seed proves little if its value is ignored, so two different seeds must also give
  // different places.
  EXPECT_NE(apples({"--seed", "7"}), apples({"--seed", "8"}));
}

// A player's terminal shows warnings and errors only; the whole debug log is
// in the data folder.
TEST(LogTest, TheTerminalShowsWarningsAndTheDebugLogIsAFile) {
  TempFolder tmp;
  RunResult r = runTanglewit(tmp, {"--headless", "--frames", "200"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("[info]"), std::string::npos) << r.err;
  // No --data is passed, so runTanglewit() has put the data folder inside the temporary one.
  std::string log = readAll(tmp / "data" / "debug.log");
  // Shows that the run did write info lines, so their absence from the terminal is not just a
  // silent run.
  EXPECT_NE(log.find("[info] ---------------SUBSCRIBED TO main topic."), std::string::npos) << log;
}

}  // namespace
}  // namespace tanglewit::test
