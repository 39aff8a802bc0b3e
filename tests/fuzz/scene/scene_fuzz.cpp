// Scene files with their templates: one input is a scene, then templates as
// "=== NAME" sections (see fuzz_support.h). Every component type the game
// registers can appear, and the probe types add one field of each kind.
// Promise: a bad file throws SceneError and leaves nothing of it behind.

#include <memory>
#include <string>

#include "core/register_core_types.h"
#include "engine/context/context.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/probe_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_error.h"
#include "engine/scene/scene_files.h"
#include "levels/level_packs.h"
#include "menus/menus.h"
#include "support/fuzz_support.h"

namespace {

std::shared_ptr<engine::TypeRegistry> makeTypes() {
  auto r = std::make_shared<engine::TypeRegistry>();
  engine::registerEngineTypes(*r);
  registerCoreTypes(*r);
  registerMenusTypes(*r);
  registerLevelPackTypes(*r);
  probe::registerProbeTypes(*r);
  return r;
}

// Only names the files would accept land on disk; others are left out, so
// that a section never writes outside the scratch folder.
bool plainName(const std::string& n) {
  if (n.empty() || n.size() > 64 || n.front() == '.') return false;
  for (char c : n)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const std::shared_ptr<engine::TypeRegistry> types = makeTypes();
  const fs::path dir = tw_fuzz::scratch() / "assets";
  std::error_code ec;
  fs::remove_all(dir, ec);

  auto parts = tw_fuzz::sections(tw_fuzz::asText(data, size));
  tw_fuzz::writeFile(dir / engine::SceneFiles::sceneFile("fuzz"), parts[0].text);
  std::vector<std::string> templates;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!plainName(parts[i].name)) continue;
    tw_fuzz::writeFile(dir / engine::SceneFiles::templateFile(parts[i].name), parts[i].text);
    templates.push_back(parts[i].name);
  }

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::SceneFiles files(dir);
  engine::Scene& scene = ctx.createScene("fuzz");

  try {
    if (auto doc = files.scene("fuzz")) {
      files.preloadTemplates(*doc);
      engine::SceneBuilder builder(ctx, *types, files);
      try {
        builder.buildScene("fuzz", *doc, scene);
      } catch (const engine::SceneError& e) {
        tw_fuzz::expect(scene.rootCount() == 0, std::string("a failed scene left objects behind: ") + e.what());
        tw_fuzz::expect(!e.file().empty(), std::string("a scene error without its file: ") + e.what());
      }
    }
  } catch (const engine::SceneError&) {
    // Not JSON: reported before anything is built.
  }
  ctx.unloadScene(scene);

  // Each template as the game instantiates one by code.
  for (const std::string& name : templates) {
    engine::Scene& s = ctx.createScene("fuzz");
    try {
      engine::SceneBuilder builder(ctx, *types, files);
      builder.buildTemplate(name, nullptr, &s);
    } catch (const engine::SceneError& e) {
      tw_fuzz::expect(s.rootCount() == 0, std::string("a failed template left objects behind: ") + e.what());
    }
    ctx.unloadScene(s);
  }
  return 0;
}
