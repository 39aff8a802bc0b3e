#include "levels/main/shared/level_effects.h"

#include <stdexcept>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/scene_manager.h"

namespace {

engine::SceneManager& scenes() {
  engine::Context* ctx = engine::Context::currentOrNull();
  auto* sm = ctx ? ctx->system<engine::SceneManager>() : nullptr;
  if (!sm) throw std::runtime_error("no scene manager to show a level's effect");
  return *sm;
}

GameManager& gameManager() {
  GameManager* gm = GameManager::instance();
  if (!gm) throw std::runtime_error("no game manager: the level cannot pass");
  return *gm;
}

}  // namespace

AutoDestroySelf& LevelEffects::Show(const engine::TemplateRef& effect, const engine::GameObject& at,
                                    engine::GameObject& parent) {
  return scenes().instantiate<AutoDestroySelf>(effect, &parent, at.transform().position());
}

AutoDestroySelf& LevelEffects::ShowInside(const engine::TemplateRef& effect, engine::GameObject& parent) {
  return scenes().instantiate<AutoDestroySelf>(effect, &parent);
}

AutoDestroySelf& LevelEffects::Win(const engine::TemplateRef& effect, const engine::GameObject& at,
                                   engine::GameObject& parent) {
  return Show(effect, at, parent).WinOnDestroyed();
}

AutoDestroySelf& LevelEffects::Wrong(const engine::TemplateRef& effect, const engine::GameObject& at,
                                     engine::GameObject& parent) {
  return Show(effect, at, parent);
}

const engine::TemplateRef& LevelEffects::correctPrefab() { return gameManager().correctPrefab; }
const engine::TemplateRef& LevelEffects::wrongPrefab() { return gameManager().wrongPrefab; }

engine::GameObject& LevelEffects::ShowIcon(const engine::Component& owner, engine::GameObject& icon,
                                           const engine::GameObject& at, engine::GameObject& parent, float seconds,
                                           bool pass) {
  engine::GameObject& copy = scenes().instantiate(icon, &parent, at.transform().position());
  copy.setActive(true);
  ExtensionMethods::WaitAndDo(&owner, seconds, [target = engine::Handle<engine::GameObject>(copy), pass] {
    if (engine::GameObject* g = target.get()) g->context().destroy(*g);
    if (pass) gameManager().LevelPassed(false);
  });
  return copy;
}

void LevelEffects::PassAfter(const engine::Component& owner, float seconds) {
  ExtensionMethods::WaitAndDo(&owner, seconds, [] { gameManager().LevelPassed(false); });
}

std::string LevelEffects::QuestionText(const std::string& value) {
  std::string key = "question_" + gameManager().currentLevelLocal();
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  if (it == texts.end()) {
    engine::logError("no text under '{}'", key);
    return key;
  }
  if (auto text = formatWithOne(it->second, value)) return *text;
  engine::logError("the text under '{}' is no format with one value", key);
  return it->second;
}
