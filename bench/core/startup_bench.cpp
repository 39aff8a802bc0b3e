// Process start to the start screen, headless: a fresh context, store and
// services, the game set up as the app sets it up (every module), the loading
// scene with its managers, remote configuration answering at once, frames
// until "StartScreen" runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_modules.h"
#include "core/bootstrap/bootstrap.h"
#include "core/game_manager/game_manager.h"
#include "core/menu_links.h"
#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene_manager.h"
#include "support/service_doubles.h"

namespace {

const std::filesystem::path kAssets = TANGLEWIT_ASSETS_DIR;

// Answers the configuration request inside Init itself, so the benchmark does not measure a wait
// for the network. It shares ownership of the fake with the test services.
class ImmediateCloudConfig : public CloudConfigControllerLink {
 public:
  explicit ImmediateCloudConfig(std::shared_ptr<engine::doubles::FakeCloudConfig> c) : cloud_(std::move(c)) {}
  engine::Task<engine::ConfigFetchResult> Init() override {
    // The request is made before the answer is given, so that the answer has a fetch to settle.
    auto task = cloud_->fetch();
    cloud_->answer(true, engine::ConfigValues::fromJsonText(R"({"story_order": "Tom/Emily/Joe"})", "bench").value());
    return task;
  }

 private:
  std::shared_ptr<engine::doubles::FakeCloudConfig> cloud_;
};

void BM_ProcessStartToStartScreen(benchmark::State& state) {
  // The process id keeps benchmark processes that run at the same time out of each other's data.
  const auto data = std::filesystem::temp_directory_path() / ("tw-startup-bench-" + std::to_string(::getpid()));
  const bool firstStart = state.range(0) == 1;
  // Without firstStart this is the only wipe before timing, so the first iteration starts empty
  // and later ones find the data left by those before.
  std::filesystem::remove_all(data);
  int frames = 0;
  for (auto _ : state) {
    if (firstStart) {
      // Deleting the old data is not part of a start, so the timer stands still for it.
      state.PauseTiming();
      std::filesystem::remove_all(data);
      state.ResumeTiming();
    }
    engine::Context ctx;
    ctx.log().setStderr(false);
    engine::setClock(std::make_shared<engine::ManualClock>(engine::DateTime::fromUnixSeconds(1'780'000'000)));
    engine::setSettings({});
    // Declared before game and so destroyed after it. setUpGame fills it through the callback
    // below, and it is read once that call has returned.
    engine::doubles::TestServices svc;
    GameSystems game = setUpGame(ctx, {.assets = kAssets, .data = data, .modules = gameModules(),
                                       .installServices =
                                           [&svc] {
                                             svc = engine::doubles::installTestServices();
                                             // Off the network: the consent lookup is refused at once.
                                             GameSettings settings = gameSettings();
                                             settings.ipGeolocationUrl = "http://127.0.0.1:1/geo";
                                             setGameSettings(settings);
                                           }});
    // Set after setUpGame, whose menus module installs its own links, and before the loading scene
    // is asked for.
    MenuLinks::current().cloudConfigController = std::make_shared<ImmediateCloudConfig>(svc.cloudConfig);
    game.scenes->loadScene("Loading");
    // Counted anew in each iteration, so the reported counter is the last iteration's.
    frames = 0;
    while (game.scenes->activeSceneName() != "StartScreen") {
      ctx.step(1.0f / 60);
      // Allows 600 steps, 10 seconds of game time; step 601 throws, so a start that hangs ends
      // with the scene manager's last error.
      if (++frames > 600) throw std::runtime_error("the start screen never opened: " + game.scenes->lastError());
    }
    benchmark::DoNotOptimize(GameManager::instance());
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessStartToStartScreen)->ArgName("firstStart")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
