/*
 * Times the loading of a generated 500-object scene at three depths: parsing alone, building
 * through SceneBuilder, and a full switch driven by SceneManager. Assets writes the scene and
 * template files into a temp folder, and makeTypes supplies the registry that maps the type names
 * in them to components. Each benchmark creates its Assets first and so destroys it last, which
 * keeps the folder in place for everything that reads from it. Where scenes are built, clearing up
 * between iterations runs with the timer paused.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/context/context.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

// Holds one field for each kind of value the generated files use: float, int, string, colour,
// object reference and list.
class Cell : public Component {
 public:
  float speed = 0;
  int count = 0;
  std::string label;
  Color tint;
  Handle<GameObject> next;
  std::vector<int> values;
};

std::shared_ptr<TypeRegistry> makeTypes() {
  auto r = std::make_shared<TypeRegistry>();
  registerEngineTypes(*r);
  // These names are the keys used by the JSON in Assets, so a rename here needs the same rename
  // there.
  r->type<Cell>("Cell")
      .field("speed", &Cell::speed)
      .field("count", &Cell::count)
      .field("label", &Cell::label)
      .field("tint", &Cell::tint)
      .field("next", &Cell::next)
      .field("values", &Cell::values);
  return r;
}

// 50 rows of 9 cells: 500 objects, a third of the cells template instances
// with overrides, every cell with a reference to its neighbour.
struct Assets {
  Assets() {
    // The process id keeps simultaneous runs apart. Benchmarks within one process share the path,
    // so only one Assets may be alive at a time.
    dir = std::filesystem::temp_directory_path() / ("tw_scene_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    Json cellTemplate = {{"root",
                          {{"name", "Cell"},
                           {"transform", {{"anchoredPosition", {0, 0}}, {"sizeDelta", {90, 90}}}},
                           {"components",
                            {{{"type", "Graphic"}, {"color", "#336699"}},
                             {{"type", "Cell"}, {"speed", 1.5}, {"label", "cell"}, {"values", {1, 2, 3}}}}}}}};
    std::ofstream(dir / "templates/cell.json") << cellTemplate.dump();
    Json rows = Json::array();
    for (int i = 0; i < 50; ++i) {
      Json cells = Json::array();
      for (int j = 0; j < 9; ++j) {
        std::string name = "Cell" + std::to_string(j);
        // The references form a ring within each row: in row 2, cell 7 points to Canvas2/Cell8 and
        // cell 8 wraps round to Canvas2/Cell0.
        std::string next = "Canvas" + std::to_string(i) + "/Cell" + std::to_string((j + 1) % 9);
        // Cells 0, 3 and 6 of each row use the template, 150 of the 450, and override only count
        // and next on their Cell component.
        if (j % 3 == 0) {
          cells.push_back({{"template", "cell"},
                           {"name", name},
                           {"transform", {{"anchoredPosition", {j * 100, 0}}}},
                           {"overrides", {{{"components", {{"Cell", {{"count", j}, {"next", next}}}}}}}}});
        } else {
          // The array is the same colour as the template's #336699 (0x33 / 255 = 0.2), so both
          // spellings get parsed.
          cells.push_back(
              {{"name", name},
               {"transform", {{"anchoredPosition", {j * 100, 0}}, {"sizeDelta", {90, 90}}}},
               {"components",
                {{{"type", "Graphic"}, {"color", {0.2, 0.4, 0.6, 1}}},
                 {{"type", "Cell"}, {"speed", 2.0}, {"count", j}, {"label", name}, {"next", next}, {"tint", "#FF8800"}}}}});
        }
      }
      rows.push_back({{"name", "Canvas" + std::to_string(i)},
                      {"transform", {{"rect", true}, {"sizeDelta", {1080, 100}}}},
                      {"children", cells}});
    }
    std::ofstream(dir / "scenes/grid.json") << Json{{"objects", rows}}.dump(1);
    std::ofstream(dir / "scenes/empty.json") << R"({"objects": []})";
  }
  ~Assets() {
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

// Read, parse, build held, check references, create (Awake/OnEnable).
void BM_LoadScene500(benchmark::State& state) {
  Assets assets;
  auto types = makeTypes();
  Context ctx;
  ctx.log().setThreshold(LogLevel::Error);
  SceneFiles files(assets.dir);
  for (auto _ : state) {
    Scene& s = ctx.createScene("grid");
    auto doc = files.scene("grid");
    auto roots = SceneBuilder(ctx, *types, files).buildScene("grid", *doc, s);
    for (GameObject* r : roots) ctx.release(*r);
    benchmark::DoNotOptimize(roots.data());
    state.PauseTiming();
    ctx.unloadScene(s);
    ctx.step(1.0f / 60);  // drains the start queue, as a frame would
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

// Parsing alone, for comparison.
void BM_ParseScene500(benchmark::State& state) {
  Assets assets;
  SceneFiles files(assets.dir);
  for (auto _ : state) benchmark::DoNotOptimize(files.scene("grid"));
}
BENCHMARK(BM_ParseScene500)->Unit(benchmark::kMillisecond);

// The whole switch through the scene manager: old scene out, new one in.
void BM_SwitchScene500(benchmark::State& state) {
  Assets assets;
  Context ctx;
  ctx.log().setThreshold(LogLevel::Error);
  auto& mgr = ctx.addSystem<SceneManager>(ctx, SceneManagerDef{assets.dir}, makeTypes());
  for (auto _ : state) {
    mgr.loadScene("grid");
    ctx.step(1.0f / 60);
    state.PauseTiming();
    if (ctx.activeScene().rootCount() != 50) state.SkipWithError(mgr.lastError().c_str());
    // Going back to the empty scene off the clock keeps the teardown of 500 objects out of the
    // next timed switch.
    mgr.loadScene("empty");
    ctx.step(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SwitchScene500)->Unit(benchmark::kMillisecond);

}  // namespace
