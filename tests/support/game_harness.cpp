/*
 * Builds a whole game inside a test process and drives it frame by frame. The constructor lays the
 * asset folders over each other as links in a temp folder, makes the clock, the context and the
 * device data, and then lets setUpGame fill the context. After that, time passes through frames(),
 * which advance, runUntilScene, loadScene and play all call. The input driver and the context are
 * shared by these methods, so the order in which they are made and torn down matters.
 */
#include "support/game_harness.h"

#include <unistd.h>

#include <cmath>
#include <stdexcept>

#include "core/bootstrap/bootstrap.h"
#include "core/game_manager/game_manager.h"
#include "core/game_manager/scene_lookup.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/context/system.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/time_zone.h"
#include "engine/prefs/store.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/input/input_timeline.h"
#include "support/source_dirs.h"

namespace fs = std::filesystem;

namespace harness {

fs::path testAssetsDir() { return tw_test::testsDir() / "support" / "data"; }
fs::path gameAssetsDir() { return tw_test::sourceAssetsDir(); }

namespace {

// Links every file of layer into target (subfolders too), replacing what an
// earlier layer linked.
void linkLayer(const fs::path& layer, const fs::path& target) {
  // A missing folder, or a path that is a plain file, throws here before anything is linked.
  if (!fs::is_directory(layer)) throw std::invalid_argument("no asset folder " + layer.string());
  for (const auto& e : fs::recursive_directory_iterator(layer)) {
    fs::path rel = fs::relative(e.path(), layer);
    fs::path to = target / rel;
    if (e.is_directory()) {
      // The iterator gives a folder before its contents, so the target folder exists by the time
      // its files are linked.
      fs::create_directories(to);
    } else {
      // create_symlink fails on an existing name, so the earlier layer's link goes first. Only the
      // link is removed, not the file it points to.
      fs::remove(to);
      // The link target is absolute because a relative one would be resolved from the link's own
      // folder.
      fs::create_symlink(fs::absolute(e.path()), to);
    }
  }
}

// The device's clock moves with game time.
class ClockFollowsFrames : public engine::System {
 public:
  ClockFollowsFrames(engine::Context& ctx, std::shared_ptr<engine::ManualClock> clock)
      : ctx_(&ctx), clock_(std::move(clock)) {}
  void beginFrame() override { clock_->advanceSeconds(ctx_->time().unscaledDeltaTime); }

 private:
  engine::Context* ctx_;
  std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace

Game::Game(GameOptions options) {
  if (options.dataFolder.empty()) {
    // ownData_ is set only in this branch, so a folder given by the caller outlives the game.
    ownData_ = std::make_unique<TempFolder>("data");
    dataFolder_ = ownData_->path();
  } else {
    dataFolder_ = options.dataFolder;
    fs::create_directories(dataFolder_);
  }
  assets_ = std::make_unique<TempFolder>("assets");
  linkLayer(gameAssetsDir(), assets_->path());
  for (const auto& layer : options.assetLayers) linkLayer(layer, assets_->path());

  auto zone = engine::TimeZone::load(options.zone);
  // A zone that cannot be loaded gives a clock in UTC instead of an error.
  clock_ = std::make_shared<engine::ManualClock>(options.utcNow, zone ? zone.value() : engine::TimeZone::utc());

  engine::ContextDef def;
  def.randomSeed = options.seed;
  ctx_ = std::make_unique<engine::Context>(def);
  engine::setClock(clock_);
  engine::DeviceInfo info;
  info.model = "Test Phone";
  info.osName = "Android";
  info.osVersion = "13";
  info.language = options.language;
  engine::setDeviceInfo(info);

  // The device's clock moves first, then the game as the app sets it up.
  ctx_->addSystem<ClockFollowsFrames>(*ctx_, clock_);
  GameSystems game = setUpGame(*ctx_, {.assets = assets_->path(), .data = dataFolder_, .modules = options.modules,
                                         .installServices =
                                             [this] {
                                               // Keeps the typed handles to the installed doubles,
                                               // which services() hands to the test.
                                               services_ = engine::doubles::installTestServices();
                                               // Tests stay off the network: the consent lookup is refused
                                               // at once unless a test serves it.
                                               GameSettings settings = gameSettings();
                                               settings.ipGeolocationUrl = "http://127.0.0.1:1/geo";
                                               setGameSettings(settings);
                                             },
                                         .framedLoads = true});
  types_ = game.types;
  scenes_ = game.scenes;
  input_ = std::make_unique<engine::TestInputDriver>(*ctx_);
  // advance and play count in kStep, so the driver must step by the same amount.
  input_->frameSeconds = kStep;
}

Game::~Game() {
  // The driver was built on the context, so it goes first. Resetting the context here also ends it
  // before services_ and types_, which are declared after it and would otherwise go earlier; the
  // temp folders go last.
  input_.reset();
  ctx_.reset();
}

GameManager& Game::gameManager() {
  GameManager* gm = GameManager::instance();
  if (!gm) throw std::runtime_error("the game has no GameManager");
  return *gm;
}

std::string Game::activeScene() const { return ctx_->activeScene().name(); }

void Game::frames(int n) { input_->step(n); }

// For example, 0.5 s gives 30 frames, 0.005 s is 0.3 of a frame and gives none, and a negative
// time counts as 0.
void Game::advance(double seconds) { frames(std::max(0, static_cast<int>(std::lround(seconds / kStep)))); }

// The scene is checked before each frame, so one that is already active returns true without a
// step. The default 5 s allows 300 frames.
bool Game::runUntilScene(const std::string& name, double maxSeconds) {
  int limit = static_cast<int>(std::lround(maxSeconds / kStep));
  for (int i = 0; i < limit && activeScene() != name; ++i) frames(1);
  return activeScene() == name;
}

// Unlike loadScene, this runs no frame and does not check the result.
void Game::openScene(const std::string& name) { openSceneByName(name); }

void Game::loadScene(const std::string& name) {
  scenes_->loadScene(name);
  frames(1);
  if (activeScene() != name) throw std::runtime_error("cannot load scene " + name + ": " + scenes_->lastError());
}

void Game::replay(const fs::path& timelineFile) {
  auto timeline = engine::InputTimeline::load(timelineFile);
  if (!timeline) throw std::invalid_argument(timeline.error());
  play(std::move(timeline.value()));
}

void Game::replayJson(const std::string& json) {
  auto timeline = engine::InputTimeline::parse(json, "timeline");
  if (!timeline) throw std::invalid_argument(timeline.error());
  play(std::move(timeline.value()));
}

// The window's own player, so a timeline plays the same here and there.
void Game::play(engine::InputTimeline timeline) {
  engine::TimelinePlayer player(*ctx_, *input_, std::move(timeline), [this](bool paused) { pause(paused); });
  player.setLanguage([] { return languageFileCode(Strings::curLang()); });
  // Frame numbers and times count from the start of the replay: frame 90 is at 1.5 s. The time is
  // multiplied out from the frame number, so rounding errors do not add up. done() is asked after
  // the frame, so the input set by the last step still gets its frame, and even an empty timeline
  // runs one.
  for (std::uint64_t frame = 0;; ++frame) {
    player.beforeFrame(frame, static_cast<double>(frame) * kStep);
    frames(1);
    if (player.done()) break;
  }
}

}  // namespace harness
