// What the level packs may call: the core, the engine and the stories'
// shared routines. An include of levels/main would build (the headers are
// on the path) and then tie a pack to the main levels, so it is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_modules.h"
#include "support/source_dirs.h"

namespace pack_layout_test {

namespace fs = std::filesystem;

const fs::path kRoot = tw_test::sourceAssetsDir().parent_path();

TEST(LevelPacks, NoStoryPackIncludesTheMainLevels) {
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "levels" / "stories")) {
    if (e.path().extension() != ".h" && e.path().extension() != ".cpp") continue;
    ++files;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      EXPECT_EQ(line.find("#include \"levels/main/"), std::string::npos)
          << fs::relative(e.path(), kRoot).string() << ":" << n << ": " << line;
  }
  EXPECT_GT(files, 0);
}

// Every pack folder is a module of the game, after the menus and the main levels.
TEST(LevelPacks, EveryPackFolderIsAModuleOfTheGame) {
  std::vector<std::string> modules;
  for (const GameModule& m : gameModules())
    if (m.levels) modules.push_back(m.name);
  ASSERT_FALSE(modules.empty());
  EXPECT_EQ(modules.front(), "levels/main");
  for (const auto& e : fs::directory_iterator(kRoot / "levels" / "stories")) {
    if (!e.is_directory() || !fs::exists(e.path() / "CMakeLists.txt") || e.path().filename() == "shared") continue;
    std::string name = "levels/stories/" + e.path().filename().string();
    EXPECT_NE(std::find(modules.begin(), modules.end(), name), modules.end()) << name << " is not a game module";
  }
}

}  // namespace pack_layout_test
