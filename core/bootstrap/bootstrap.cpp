#include "core/bootstrap/bootstrap.h"

#include "core/game_manager/scene_lookup.h"
#include "core/register_core_types.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/context/system.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/font_library.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite_library.h"

namespace fs = std::filesystem;

namespace {

// A background load asked in one frame is parsed by the next frame's start
// and switches at that frame's end, whatever the machine's speed.
class ParseBackgroundLoads : public engine::System {
 public:
  void beginFrame() override {
    if (scenes) scenes->finishParsing();
  }
  engine::SceneManager* scenes = nullptr;
};

}  // namespace

std::shared_ptr<engine::TypeRegistry> gameTypes(const std::vector<GameModule>& modules) {
  auto types = std::make_shared<engine::TypeRegistry>();
  engine::registerEngineTypes(*types);
  registerCoreTypes(*types);
  for (const GameModule& m : modules)
    if (m.registerTypes) m.registerTypes(*types);
  return types;
}

GameSystems setUpGame(engine::Context& ctx, const GameSetup& setup) {
  engine::setDataFolders({setup.assets, setup.data});
  if (setup.installServices) setup.installServices();
  GameSystems out;
  // Frame order: input first, then what reads it.
  out.input = &engine::Input::of(ctx);
  engine::EventSystem::of(ctx);
  engine::tween::TweenSystem::of(ctx);
  engine::SpriteLibrary::setRoot(setup.assets);
  ctx.addSystem<engine::FontLibrary>(setup.assets.string());
  out.types = gameTypes(setup.modules);
  ParseBackgroundLoads* parse = setup.framedLoads ? &ctx.addSystem<ParseBackgroundLoads>() : nullptr;
  out.scenes = &ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{setup.assets}, out.types);
  if (parse) {
    parse->scenes = out.scenes;
    out.scenes->setFramedLoads(true);
  }
  // A scene opened directly brings the managers along when none exist yet
  // (an asset folder without them, such as a test's, runs without).
  std::error_code ec;
  if (fs::is_regular_file(setup.assets / "templates" / (std::string(kManagersTemplate) + ".json"), ec))
    addManagersRule(*out.scenes);
  else
    engine::logWarning("no managers template in {}: scenes run without the game manager", setup.assets.string());
  out.audio = &engine::AudioSystem::of(ctx);
  out.audio->setAssetRoot(setup.assets);
  for (const GameModule& m : setup.modules)
    if (m.install) m.install(ctx);
  return out;
}
