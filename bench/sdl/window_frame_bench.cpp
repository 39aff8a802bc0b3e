// Frame time of the 200-object scene in a real window: one frame is a
// context step, drawing every canvas and presenting. Run it on a display
// (or under xvfb-run) with SDL_RENDER_DRIVER=software for the software
// renderer. Reports the median and the 99th percentile per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/test_scenes.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/sdl/canvas_renderer.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/window.h"
#include "engine/text/font_library.h"
#include "engine/ui/event_system.h"

namespace {

struct Crowd {
  engine::Context ctx;
  std::shared_ptr<engine::Window> window;
  std::unique_ptr<engine::CanvasRenderer> renderer;
  bool ok = false;

  Crowd() {
    engine::Input::of(ctx);
    engine::EventSystem::of(ctx);
    ctx.addSystem<engine::FontLibrary>(TANGLEWIT_ASSETS_DIR);
    auto w = engine::Window::open({});
    if (!w) return;
    window = *w;
    engine::Scene& s = ctx.createScene("crowd");
    ctx.setActiveScene(s);
    tanglewit::findTestScene("crowd")->build(ctx, s);
    ctx.notifySceneLoaded(s);
    renderer = std::make_unique<engine::CanvasRenderer>(window->renderer(), ctx);
    ok = true;
  }
  // Seconds spent in each part, summed.
  double stepS = 0, presentS = 0;
  void frame(float dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    auto t0 = std::chrono::steady_clock::now();
    ctx.step(dt);
    auto t1 = std::chrono::steady_clock::now();
    window->present(*renderer);
    auto t2 = std::chrono::steady_clock::now();
    stepS += std::chrono::duration<double>(t1 - t0).count();
    presentS += std::chrono::duration<double>(t2 - t1).count();
  }
};

void report(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// How long a frame takes to make, unpaced.
void BM_CrowdFrame(benchmark::State& state) {
  Crowd crowd;
  if (!crowd.ok) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(crowd.window->rendererName());
  for (int i = 0; i < 30; ++i) crowd.frame(1.0f / 60);  // textures made, caches warm
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    crowd.frame(1.0f / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  report(state, ms);
  state.counters["step_ms"] = crowd.stepS * 1000 / static_cast<double>(ms.size() + 30);
  state.counters["draw_present_ms"] = crowd.presentS * 1000 / static_cast<double>(ms.size() + 30);
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The time from one frame to the next with the 60 fps pacer, as the game runs.
void BM_CrowdPacedFrame(benchmark::State& state) {
  Crowd crowd;
  if (!crowd.ok) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(crowd.window->rendererName());
  engine::FramePacer pacer(60);
  double dt = 1.0 / 60;
  for (int i = 0; i < 30; ++i) {
    crowd.frame(static_cast<float>(dt));
    dt = pacer.wait();
  }
  std::vector<double> ms;
  for (auto _ : state) {
    crowd.frame(static_cast<float>(dt));
    dt = pacer.wait();
    ms.push_back(dt * 1000);
  }
  report(state, ms);
}
BENCHMARK(BM_CrowdPacedFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
