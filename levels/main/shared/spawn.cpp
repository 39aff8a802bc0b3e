/*
 * Creates a template instance under the level's object and turns each failure into a log line and
 * nullptr, so callers must test the result.
 */
#include "levels/main/shared/spawn.h"

#include <exception>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"

engine::GameObject* LevelSpawn::At(const engine::Component& level, const engine::TemplateRef& piece,
                                   engine::Vec3 world) {
  auto* scenes = level.context().system<engine::SceneManager>();
  if (!scenes) {
    engine::logError("{}: no scene manager for '{}'", level.name(), piece.name);
    return nullptr;
  }
  // instantiate reports a bad template by throwing; catching it here keeps the exception out of
  // the level's own code.
  try {
    return &scenes->instantiate(piece, &level.gameObject(), world);
  } catch (const std::exception& e) {
    engine::logError("{}: no '{}': {}", level.name(), piece.name, e.what());
    return nullptr;
  }
}
