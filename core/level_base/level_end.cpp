/*
 * Shows the effects that end a level and hangs the follow-up on their disappearance. Win,
 * WrongThen and WrongThenReload all go through ShowEffect, which returns an AutoDestroySelf or
 * nullptr, and then attach what happens next to that component. They differ in what a nullptr
 * means: WrongThen runs its reset at once, while the other two do nothing more.
 */
#include "core/level_base/level_end.h"

#include <exception>
#include <utility>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/scene/scene_manager.h"

namespace {

// Uses currentOrNull so that a missing context ends in the same log line and nullptr as a missing
// scene manager.
engine::SceneManager* scenes(std::string_view who) {
  engine::Context* ctx = engine::Context::currentOrNull();
  auto* sm = ctx ? ctx->system<engine::SceneManager>() : nullptr;
  if (!sm) engine::logError("{}: no scene manager to show the effect", who);
  return sm;
}

// The member pointer picks which template to read, so the correct and wrong effects share one
// lookup and one error path.
const engine::TemplateRef& managersTemplate(const engine::TemplateRef GameManager::*which, std::string_view who,
                                            const char* what) {
  // Static because the function returns a reference, which would dangle if it named a local.
  static const engine::TemplateRef none;
  if (GameManager* gm = GameManager::instance()) return gm->*which;
  engine::logError("{}: no game manager for the {} effect", who, what);
  return none;
}

}  // namespace

AutoDestroySelf* LevelEnd::ShowEffect(std::string_view who, const engine::TemplateRef& effect, engine::GameObject& parent,
                                      std::optional<engine::Vec3> at) {
  engine::SceneManager* sm = scenes(who);
  if (!sm) return nullptr;
  engine::GameObject* made = nullptr;
  try {
    made = &sm->instantiate(effect, &parent, at);
  } catch (const std::exception& e) {
    engine::logError("{}: cannot show the effect '{}': {}", who, effect.name, e.what());
    return nullptr;
  }
  if (auto* timed = made->getComponent<AutoDestroySelf>()) return timed;
  engine::logError("{}: the effect '{}' has no AutoDestroySelf at its root", who, effect.name);
  // The callers' follow-ups hang on AutoDestroySelf, so an instance without one could never
  // trigger them. It is destroyed here and the caller sees the same nullptr as for a failed
  // creation.
  made->context().destroy(*made);
  return nullptr;
}

engine::GameObject* LevelEnd::ShowCopy(std::string_view who, engine::GameObject& original, engine::GameObject& parent,
                                       engine::Vec3 at) {
  engine::SceneManager* sm = scenes(who);
  if (!sm) return nullptr;
  try {
    return &sm->instantiate(original, &parent, at);
  } catch (const std::exception& e) {
    engine::logError("{}: cannot copy '{}': {}", who, original.name(), e.what());
    return nullptr;
  }
}

const engine::TemplateRef& LevelEnd::CorrectPrefab(std::string_view who) {
  return managersTemplate(&GameManager::correctPrefab, who, "correct");
}

const engine::TemplateRef& LevelEnd::WrongPrefab(std::string_view who) {
  return managersTemplate(&GameManager::wrongPrefab, who, "wrong");
}

AutoDestroySelf* LevelEnd::Win(std::string_view who, const engine::TemplateRef& effect, engine::GameObject& parent,
                               std::optional<engine::Vec3> at) {
  AutoDestroySelf* shown = ShowEffect(who, effect, parent, at);
  // With no effect shown, the level is not passed from here; the caller can tell by the nullptr.
  if (shown) shown->WinOnDestroyed();
  return shown;
}

AutoDestroySelf* LevelEnd::WrongThen(std::string_view who, const engine::TemplateRef& effect,
                                     engine::GameObject& parent, std::optional<engine::Vec3> at,
                                     std::function<void()> reset) {
  AutoDestroySelf* shown = ShowEffect(who, effect, parent, at);
  // The reset is moved only when an effect exists, so the other branch still holds it intact. That
  // branch checks it first because calling an empty std::function throws.
  if (shown)
    shown->OnDestroyed(std::move(reset));
  else if (reset)
    reset();
  return shown;
}

AutoDestroySelf* LevelEnd::WrongThenReload(std::string_view who, const engine::TemplateRef& effect,
                                           engine::GameObject& parent, std::optional<engine::Vec3> at) {
  // The callback captures the context and not the parent, which may itself be gone by the time the
  // effect ends.
  AutoDestroySelf* shown = ShowEffect(who, effect, parent, at);
  // The scene's name is read when the effect has gone: that is the scene to restart.
  if (shown) shown->OnDestroyed([ctx = &parent.context()] { GameManager::LoadScene(ctx->activeScene().name()); });
  return shown;
}

void LevelEnd::Pass(std::string_view who) {
  if (GameManager* gm = GameManager::instance())
    gm->LevelPassed(false);
  else
    engine::logError("{}: no game manager: the level cannot pass", who);
}
