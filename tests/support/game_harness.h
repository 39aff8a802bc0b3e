#pragma once

#include "tests/support/temp_dir.h"

// A headless game for tests: the engine context with the game's types and
// scene manager, the service test doubles, a temp data folder, a fixed
// clock and zone, a seeded random source, the test input driver and replay
// of an input timeline. Time moves only through frames/advance, at a fixed
// 1/60 s step; the clock moves with it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_modules.h"
#include "core/bootstrap/bootstrap.h"
#include "engine/context/context.h"
#include "engine/input/input_timeline.h"
#include "engine/input/test_input_driver.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device_info.h"
#include "support/service_doubles.h"

class GameManager;

namespace engine {
class SceneManager;
class TypeRegistry;
}  // namespace engine

namespace harness {

// The tests' own assets (scenes, templates, language files).
std::filesystem::path testAssetsDir();
// The game's shipped assets.
std::filesystem::path gameAssetsDir();

// A folder removed when it goes.
using TempFolder = tw_test::TempDir;

// The random source's seed of a game unless a test gives another.
inline constexpr std::uint64_t kDefaultSeed = 20240611;

struct GameOptions {
  // The writable data folder; empty: a fresh one removed with the game.
  // Give the same folder to a second game to play a later start of the
  // same installation.
  std::filesystem::path dataFolder;
  // Asset folders laid over the game's own, later ones winning file by file
  // (scenes/, templates/ and the root's files). Default: the tests' assets.
  std::vector<std::filesystem::path> assetLayers{testAssetsDir()};
  engine::SystemLanguage language = engine::SystemLanguage::English;
  std::uint64_t seed = kDefaultSeed;
  engine::DateTime utcNow = engine::DateTime::fromUnixSeconds(1'780'000'000);
  std::string zone = "Europe/Berlin";
  // The layers above the core: the game's own list, set up as the app does.
  std::vector<GameModule> modules = gameModules();
};

class Game {
 public:
  explicit Game(GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static constexpr float kStep = 1.0f / 60.0f;

  engine::Context& ctx() { return *ctx_; }
  engine::SceneManager& scenes() { return *scenes_; }
  engine::TestInputDriver& input() { return *input_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::doubles::TestServices& services() { return services_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::filesystem::path& assetsFolder() const { return assets_->path(); }

  // The live game manager (fails the test by throwing when there is none).
  GameManager& gameManager();
  std::string activeScene() const;

  void frames(int n = 1);
  // At least seconds of game time in 1/60 s frames (rounded to the nearest frame).
  void advance(double seconds);
  // Frames until the scene is active (at most maxSeconds); false on time-out.
  bool runUntilScene(const std::string& name, double maxSeconds = 5);

  // The app's --scene NAME: a level of a list opens as that level.
  void openScene(const std::string& name);
  // Loads a scene by name at once (with the managers brought in) and runs
  // the frame that switches to it.
  void loadScene(const std::string& name);

  void pause(bool paused) { ctx_->sendApplicationPause(paused); }

  // Plays an --input timeline (engine/input/input_timeline.h, the format
  // the window replays) from the next frame on, until its last step ran.
  // A bad file or entry throws std::invalid_argument naming it.
  void replay(const std::filesystem::path& timelineFile);
  void replayJson(const std::string& json);

 private:
  void play(engine::InputTimeline timeline);
  std::unique_ptr<TempFolder> ownData_;
  std::unique_ptr<TempFolder> assets_;
  std::filesystem::path dataFolder_;
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Context> ctx_;
  std::shared_ptr<engine::TypeRegistry> types_;
  engine::SceneManager* scenes_ = nullptr;
  engine::doubles::TestServices services_;
  std::unique_ptr<engine::TestInputDriver> input_;
};

}  // namespace harness
