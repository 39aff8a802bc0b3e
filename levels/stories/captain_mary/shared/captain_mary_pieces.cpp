/*
 * Helpers for levels: one spawns a template under a level's object, the other switches a group of
 * objects on or off.
 */
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"

#include <exception>
#include <utility>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/scene_manager.h"

// Returns null when there is no scene manager or when instantiating throws; the exception is
// logged and not passed on, so callers must test the result and can carry on without the piece.
engine::GameObject* CaptainMaryPieces::Make(const engine::Component& level, const engine::TemplateRef& piece,
                                            engine::Vec3 at) {
  auto* scenes = level.context().system<engine::SceneManager>();
  if (!scenes) return nullptr;
  try {
    engine::GameObject& made = scenes->instantiate(piece, &level.gameObject(), at);
    made.transform().setRotation({});
    return &made;
  } catch (const std::exception& e) {
    engine::logError("{}: no '{}': {}", level.name(), piece.name, e.what());
    return nullptr;
  }
}

// Empty handles are skipped, so a partly filled list works.
void CaptainMaryPieces::ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
  for (const auto& o : objects)
    if (engine::GameObject* g = o.get()) g->setActive(on);
}
