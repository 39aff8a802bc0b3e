// The executable's command line: clear refusals, and the keys it documents.
#include <gtest/gtest.h>

#include "app_run.h"
#include "engine/sdl/sdl_input.h"

namespace tanglewit::test {
namespace {

struct BadRun {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, FlagsTest,
    testing::Values(BadRun{"UnknownFlag", {"--fullscreen"}, 2, "unknown flag '--fullscreen' (see --help)"},
                    BadRun{"MissingValue", {"--frames"}, 2, "--frames needs a value"},
                    BadRun{"NotANumber", {"--frames", "ten"}, 2, "--frames needs a whole number above 0, not 'ten'"},
                    BadRun{"NegativeSeconds", {"--seconds", "-1"}, 2, "--seconds needs a number above 0"},
                    BadRun{"FramesAndSeconds", {"--frames", "3", "--seconds", "1"}, 2, "--frames and --seconds cannot be used together"},
                    BadRun{"NotPng", {"--screenshot", "out.jpg"}, 2, "--screenshot writes a PNG"},
                    BadRun{"TinyWindow", {"--size", "10x10"}, 2, "--size needs WIDTHxHEIGHT"},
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
  std::stringstream keys(engine::SdlInput::keysHelp());
  std::string line;
  int n = 0;
  while (std::getline(keys, line)) {
    if (line.empty()) continue;
    ++n;
    EXPECT_NE(r.out.find(line), std::string::npos) << "--help lacks: " << line;
    EXPECT_NE(readme.find(line), std::string::npos) << "README lacks: " << line;
  }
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
  auto help = [&](const std::string& script) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + (scripts / script).string() +
                          " --help > " + (tmp / "help.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script;
    return readAll(tmp / "help.txt");
  };
  std::string play = help("play.sh"), test = help("test.sh");
  RunResult game = runTanglewit(tmp, {"--help"});
  std::stringstream lines(game.out.substr(game.out.find("flags:"), game.out.find("keys and mouse") - game.out.find("flags:")));
  std::string line;
  int flags = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("  -", 0) != 0) continue;
    ++flags;
    EXPECT_NE(play.find(line), std::string::npos) << "play.sh --help lacks: " << line;
  }
  EXPECT_GE(flags, 10);
  EXPECT_NE(test.find("--plain"), std::string::npos) << test;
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

  r = runTanglewit(tmp, {"--headless", "--frames", "2", "--lang", "de", "--dump", dump.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(readAll(dump).find("\"language\": \"DE\""), std::string::npos);
}

// A player's terminal shows warnings and errors only; the whole debug log is
// in the data folder.
TEST(LogTest, TheTerminalShowsWarningsAndTheDebugLogIsAFile) {
  TempFolder tmp;
  RunResult r = runTanglewit(tmp, {"--headless", "--frames", "200"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("[info]"), std::string::npos) << r.err;
  std::string log = readAll(tmp / "data" / "debug.log");
  EXPECT_NE(log.find("[info] ---------------SUBSCRIBED TO main topic."), std::string::npos) << log;
}

}  // namespace
}  // namespace tanglewit::test
