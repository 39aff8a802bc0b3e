/*
 * Shows a level's right and wrong answers by forwarding to LevelEnd, mostly with the parent's name
 * as the one passed along. The delayed variants wait through ExtensionMethods::WaitAndDo and then
 * take the immediate path: WinAfter ends in Win, WrongAfter in WrongThen. The question text and
 * the fade stand apart from that.
 */
#include "levels/main/shared/level_effects.h"

#include <utility>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_end.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_texts.h"

AutoDestroySelf* LevelEffects::Show(const engine::TemplateRef& effect, const engine::GameObject& at,
                                    engine::GameObject& parent) {
  return LevelEnd::ShowEffect(parent.name(), effect, parent, at.transform().position());
}

AutoDestroySelf* LevelEffects::ShowInside(const engine::TemplateRef& effect, engine::GameObject& parent) {
  return LevelEnd::ShowEffect(parent.name(), effect, parent);
}

AutoDestroySelf* LevelEffects::Win(const engine::TemplateRef& effect, const engine::GameObject& at,
                                   engine::GameObject& parent) {
  return LevelEnd::Win(parent.name(), effect, parent, at.transform().position());
}

AutoDestroySelf* LevelEffects::WinInside(const engine::TemplateRef& effect, engine::GameObject& parent) {
  return LevelEnd::Win(parent.name(), effect, parent);
}

AutoDestroySelf* LevelEffects::Wrong(const engine::TemplateRef& effect, const engine::GameObject& at,
                                     engine::GameObject& parent) {
  return Show(effect, at, parent);
}

const engine::TemplateRef& LevelEffects::correctPrefab() { return LevelEnd::CorrectPrefab("LevelEffects"); }
const engine::TemplateRef& LevelEffects::wrongPrefab() { return LevelEnd::WrongPrefab("LevelEffects"); }

engine::GameObject* LevelEffects::ShowIcon(const engine::Component& owner, engine::GameObject& icon,
                                           const engine::GameObject& at, engine::GameObject& parent, float seconds,
                                           bool pass) {
  engine::GameObject* copy = LevelEnd::ShowCopy(owner.name(), icon, parent, at.transform().position());
  if (!copy) return nullptr;
  // Activated explicitly, so that the copy shows even when it comes out inactive.
  copy->setActive(true);
  // A handle is captured instead of a pointer, so a copy destroyed during the wait is passed over
  // while pass still takes effect. The name is read now, so the callback does not go through
  // owner.
  ExtensionMethods::WaitAndDo(&owner, seconds,
                              [target = engine::Handle<engine::GameObject>(*copy), pass, who = owner.name()] {
                                if (engine::GameObject* g = target.get()) g->context().destroy(*g);
                                if (pass) LevelEnd::Pass(who);
                              });
  return copy;
}

void LevelEffects::WinAfter(engine::Component& owner, float seconds) {
  // The callback reaches owner through a plain pointer, so the wait must not outlive owner.
  ExtensionMethods::WaitAndDo(&owner, seconds, [o = &owner] { Win(correctPrefab(), o->gameObject(), o->gameObject()); });
}

void LevelEffects::WrongAfter(engine::Component& owner, float seconds, std::function<void()> reset) {
  // The lambda is mutable because it moves reset on to WrongThen; it can hand reset over only
  // once.
  ExtensionMethods::WaitAndDo(&owner, seconds, [o = &owner, r = std::move(reset)]() mutable {
    WrongThen(o->gameObject(), o->gameObject(), std::move(r));
  });
}

void LevelEffects::WrongThen(const engine::GameObject& at, engine::GameObject& parent, std::function<void()> reset) {
  LevelEnd::WrongThen(parent.name(), wrongPrefab(), parent, at.transform().position(), std::move(reset));
}

void LevelEffects::PassAfter(const engine::Component& owner, float seconds) {
  ExtensionMethods::WaitAndDo(&owner, seconds, [who = owner.name()] { LevelEnd::Pass(who); });
}

std::string LevelEffects::QuestionText(const std::string& value) {
  std::optional<std::string> text = LevelTexts::Text("question_");
  if (!text) {
    // Text also fails without a game manager, so the manager is checked again before its scene
    // name goes into the key that is returned in place of the text.
    GameManager* gm = GameManager::instance();
    return gm ? "question_" + gm->currentLevelLocal() : std::string();
  }
  // A text "{0} + 1" with the value "3" becomes "3 + 1"; a text that cannot be formatted is
  // returned as it stands.
  if (auto formatted = formatWithOne(*text, value)) return *formatted;
  engine::logError("the level's question is no format with one value");
  return *text;
}

void LevelEffects::FadeWhite(const engine::Handle<engine::Image>& image, float alpha, float seconds) {
  // The tween targets all the channels, so a tinted image turns white as well; on an image already
  // white only the alpha changes.
  if (engine::Image* i = image.get())
    engine::tween::color(*i, {1, 1, 1, alpha}, seconds).setEase(engine::tween::Ease::Linear);
}
