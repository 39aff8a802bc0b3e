// The road of one level, played through the headless game.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_manager.h"
#include "support/game_harness.h"

namespace {

using harness::Game;

bool contains(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

TEST(Road, OpenAStorysFirstLevelWinItAndALaterStartReadsTheSameProgress) {
  harness::TempFolder data("road");
  {
    // The first run lives in its own block, so it is gone before the second Game opens the same
    // folder and can share with it only what reached the store.
    Game game({.dataFolder = data.path()});
    game.loadScene("Loading");
    GameManager& gm = game.gameManager();
    gm.currentStory = Story::Tom;
    gm.OpenLevel(gm.GetLastPlayedLevel(Story::Tom));
    ASSERT_TRUE(game.runUntilScene("Tom1")) << game.scenes().lastError();
    EXPECT_EQ(game.services().social->events, (std::vector<std::string>{"Level_Started_EN_Tom_001"}));
    EXPECT_EQ(game.services().engineAnalytics->events, (std::vector<std::string>{"Level_Started_EN_Tom_001"}));
    game.frames(2);

    // The player solves it: LevelBase.Win shows the correct effect 1.5 s
    // later, and the effect stays 3 s.
    game.input().tap("Canvas/Level/Solve");
    game.advance(1.5);
    ASSERT_TRUE(game.ctx().find("CorrectEffect"));
    // Stops three steps short of the effect's 3 s, where the pass must not be counted yet; the six
    // frames below end three steps past it, so a frame more or less cannot decide the result.
    game.advance(3.0 - 3 * Game::kStep);
    EXPECT_TRUE(game.ctx().find("CorrectEffect"));
    EXPECT_EQ(gm.totalLevelPlayedCounter(), 0);
    game.frames(6);
    EXPECT_FALSE(game.ctx().find("CorrectEffect"));
    EXPECT_EQ(gm.totalLevelPlayedCounter(), 1);
    ASSERT_TRUE(game.runUntilScene("NextLevel"));

    EXPECT_TRUE(contains(game.services().social->events, "Level_Completed_EN_Tom_001"));
    EXPECT_TRUE(contains(game.services().engineAnalytics->events, "Level_Completed_EN_Tom_001"));
    // The current index stays at 1 while NextLevel is shown; only the unlocked index has moved on,
    // to 2.
    EXPECT_EQ(gm.GetCurrentLevel(Story::Tom), 1);
    EXPECT_EQ(gm.GetLastUnlockedLevel(Story::Tom), 2);
    EXPECT_EQ(gm.lastPlayedStory(), Story::Tom);
  }
  // A later start of the same installation.
  Game again({.dataFolder = data.path()});
  again.loadScene("Loading");
  GameManager& gm = again.gameManager();
  EXPECT_EQ(gm.GetCurrentLevel(Story::Tom), 1);
  EXPECT_EQ(gm.GetLastUnlockedLevel(Story::Tom), 2);
  EXPECT_EQ(gm.GetLastPlayedLevel(Story::Tom), 1);
  EXPECT_EQ(gm.totalLevelPlayedCounter(), 1);
  EXPECT_EQ(gm.lastPlayedStory(), Story::Tom);
  EXPECT_EQ(gm.coins(), 50);
}

// Makes a data folder that can be read but not written, also for root: the
// folder read-only and the store's write-ahead log blocked by a folder.
void makeUnwritable(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::path wal = folder / "preferences.sqlite3-wal";
  fs::remove(wal);
  // The old log file has to go first, since create_directory cannot make a folder where a file has
  // the name; and both steps must come before the permission change, which forbids new entries.
  fs::create_directory(wal);
  // The execute bits stay, as without them the files in the folder could not be reached by name
  // even for reading.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

TEST(Road, AReadOnlyDataFolderKeepsTheStoredProgressAndSaysNothingWillBeSaved) {
  harness::TempFolder data("road-ro");
  {
    Game game({.dataFolder = data.path()});
    game.loadScene("Loading");
    GameManager& gm = game.gameManager();
    gm.SetLastUnlockedLevel(Story::Tom, 3);
    gm.coins(75);
    engine::preferences().setInt(progress_keys::kTotalLevelPlayedCounter, 2);
  }
  makeUnwritable(data.path());
  {
    Game game({.dataFolder = data.path()});
    engine::LogCapture log;
    game.loadScene("Loading");
    ASSERT_TRUE(game.runUntilScene("StartScreen"));
    GameManager& gm = game.gameManager();
    EXPECT_EQ(gm.GetLastUnlockedLevel(Story::Tom), 3);
    EXPECT_EQ(gm.coins(), 75);
    // Without this flag the loop would pass even if no NewUser property had been sent at all.
    bool reported = false;
    for (const auto& [name, value] : game.services().analytics->properties) {
      if (name != "NewUser") continue;
      reported = true;
      EXPECT_EQ(value, "False") << "a returning player";
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(log.count("nothing of this run will be saved"), 1);
    // The new value 80 is held by this run alone: the start after it reads 75, the last value
    // stored while the folder was writable.
    gm.coins(80);
    EXPECT_EQ(gm.coins(), 80) << "the run goes on in memory";
  }
  // Write permission comes back first, because removing an entry needs it on the folder that holds
  // it.
  std::filesystem::permissions(data.path(), std::filesystem::perms::owner_all);
  std::filesystem::remove(data.path() / "preferences.sqlite3-wal");
  Game again({.dataFolder = data.path()});
  again.loadScene("Loading");
  EXPECT_EQ(again.gameManager().coins(), 75);
}

}  // namespace
