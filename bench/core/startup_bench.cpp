// Process start to the start screen, headless: a fresh context, store and
// services, the game's loading scene with its managers, remote configuration
// answering at once, frames until "StartScreen" runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/menu_links.h"
#include "core/register_core_types.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "support/service_doubles.h"

namespace {

const std::filesystem::path kAssets =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";

class ImmediateCloudConfig : public CloudConfigControllerLink {
 public:
  explicit ImmediateCloudConfig(std::shared_ptr<engine::doubles::FakeCloudConfig> c) : cloud_(std::move(c)) {}
  engine::Task<engine::ConfigFetchResult> Init() override {
    auto task = cloud_->fetch();
    cloud_->answer(true, engine::ConfigValues::fromJsonText(R"({"story_order": "Tom/Emily/Joe"})", "bench").value());
    return task;
  }

 private:
  std::shared_ptr<engine::doubles::FakeCloudConfig> cloud_;
};

std::shared_ptr<engine::TypeRegistry> makeTypes() {
  auto r = std::make_shared<engine::TypeRegistry>();
  engine::registerEngineTypes(*r);
  registerCoreTypes(*r);
  return r;
}

void BM_ProcessStartToStartScreen(benchmark::State& state) {
  const auto types = makeTypes();
  const auto data = std::filesystem::temp_directory_path() / ("tw-startup-bench-" + std::to_string(::getpid()));
  const bool firstStart = state.range(0) == 1;
  std::filesystem::remove_all(data);
  int frames = 0;
  for (auto _ : state) {
    if (firstStart) {
      state.PauseTiming();
      std::filesystem::remove_all(data);
      state.ResumeTiming();
    }
    engine::Context ctx;
    ctx.log().setStderr(false);
    engine::setDataFolders({kAssets, data});
    engine::setClock(std::make_shared<engine::ManualClock>(engine::DateTime::fromUnixSeconds(1'780'000'000)));
    engine::setSettings({});
    auto svc = engine::doubles::installTestServices();
    MenuLinks::current().cloudConfigController = std::make_shared<ImmediateCloudConfig>(svc.cloudConfig);
    auto& scenes = ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{kAssets}, types);
    scenes.loadScene("Loading");
    frames = 0;
    while (scenes.activeSceneName() != "StartScreen") {
      ctx.step(1.0f / 60);
      if (++frames > 600) throw std::runtime_error("the start screen never opened: " + scenes.lastError());
    }
    benchmark::DoNotOptimize(GameManager::instance());
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessStartToStartScreen)->ArgName("firstStart")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
