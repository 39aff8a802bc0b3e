/*
 * Ends a story attempt by handing the right or wrong effect to LevelEnd. The name of the parent
 * object does double duty: it is passed along as the label and also picks the prefab.
 */
#include "levels/stories/shared/story_end.h"

#include <utility>

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/level_end.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

AutoDestroySelf* StoryEnd::Win(engine::GameObject& under, std::optional<engine::Vec3> at) {
  return LevelEnd::Win(under.name(), LevelEnd::CorrectPrefab(under.name()), under, at);
}

engine::TimerHandle StoryEnd::WinAfter(const engine::Component& level, float seconds, engine::GameObject& under,
                                       std::optional<engine::Vec3> at) {
  // A handle is kept through the wait, so if the parent object goes meanwhile, no effect is shown;
  // the point is copied, so the caller's may go.
  return ExtensionMethods::WaitAndDo(&level, seconds, [target = engine::Handle<engine::GameObject>(under), at] {
    if (engine::GameObject* g = target.get()) Win(*g, at);
  });
}

AutoDestroySelf* StoryEnd::Wrong(engine::GameObject& under, std::optional<engine::Vec3> at) {
  return LevelEnd::ShowEffect(under.name(), LevelEnd::WrongPrefab(under.name()), under, at);
}

AutoDestroySelf* StoryEnd::WrongThen(engine::GameObject& under, std::optional<engine::Vec3> at,
                                     std::function<void()> reset) {
  return LevelEnd::WrongThen(under.name(), LevelEnd::WrongPrefab(under.name()), under, at, std::move(reset));
}

bool StoryEnd::Reload(bool& resetted, engine::GameObject& under, std::optional<engine::Vec3> at) {
  if (resetted) return false;
  // Set before the effect starts, so a second hit while it is still showing returns false and
  // cannot start another reload.
  resetted = true;
  LevelEnd::WrongThenReload(under.name(), LevelEnd::WrongPrefab(under.name()), under, at);
  return true;
}
