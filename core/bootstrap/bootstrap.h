#pragma once

// The one set-up of a game on a context, shared by the app and the test
// harness, so that a test's game is the player's game. The app and the
// harness add only what differs by nature: the window or the test input
// driver, the real services or their doubles, the clock.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSystem;
class Context;
class Input;
class SceneManager;
class TypeRegistry;
}  // namespace engine

// A layer above the core that the game is built of: the menus, a group of
// main levels, a story pack. The list the game plays with is gameModules()
// (app/game_modules.h).
struct GameModule {
  std::string name;
  // Its component types, registered after the engine's and the core's.
  void (*registerTypes)(engine::TypeRegistry&) = nullptr;
  // Sets what the layer provides on the context (the menus' links behind
  // core/menu_links.h), after every module's types are registered.
  void (*install)(engine::Context&) = nullptr;
  // It holds level scripts, which the level plan must name.
  bool levels = false;
};

struct GameSetup {
  // The read-only asset folder (scenes/, templates/, sprites/, fonts.json,
  // sounds, language files), given once for every system that reads it.
  std::filesystem::path assets;
  // The writable data folder.
  std::filesystem::path data;
  std::vector<GameModule> modules;
  // Installs the services (the tests' doubles) once the data folders are
  // set; empty: the desktop services, made on first use.
  std::function<void()> installServices;
  // Background scene loads are parsed by the next frame's start and switch
  // at its end, so a run of frames plays the same on every machine.
  bool framedLoads = false;
};

struct GameSystems {
  engine::Input* input = nullptr;
  engine::SceneManager* scenes = nullptr;
  engine::AudioSystem* audio = nullptr;
  std::shared_ptr<engine::TypeRegistry> types;
};

// Sets the data folders, installs the services and adds the game's systems
// to ctx in one fixed order: input, UI events, tweens, the sprite library's root, the font
// library, the types (engine, core, then each module in order), the scene
// manager with the managers rule, audio with its asset root; then each
// module's install. ctx must be the current context.
GameSystems setUpGame(engine::Context& ctx, const GameSetup& setup);

// The registry setUpGame builds: the engine's, the core's and the modules'
// types, in that order.
std::shared_ptr<engine::TypeRegistry> gameTypes(const std::vector<GameModule>& modules);
