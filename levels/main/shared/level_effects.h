#pragma once

#include <functional>
#include <string>

#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AutoDestroySelf;

namespace engine {
class Component;
class GameObject;
class Image;
class Label;
}  // namespace engine

// How a level script ends: the win and the wrong answers, in one place so
// that every level shows them the same way. Built on LevelEnd
// (core/level_base/level_end.h) and its policy: a step that cannot be done
// is logged and skipped, and the functions that show an effect then return
// nullptr.
struct LevelEffects {
  // An instance of effect at the world position of at, with no rotation, as
  // a child of parent.
  static AutoDestroySelf* Show(const engine::TemplateRef& effect, const engine::GameObject& at,
                               engine::GameObject& parent);
  // The same, placed where the template itself says inside parent.
  static AutoDestroySelf* ShowInside(const engine::TemplateRef& effect, engine::GameObject& parent);

  // The win: the correct effect, and the level passes when it has gone.
  static AutoDestroySelf* Win(const engine::TemplateRef& effect, const engine::GameObject& at,
                              engine::GameObject& parent);
  // The win placed where the template says inside parent.
  static AutoDestroySelf* WinInside(const engine::TemplateRef& effect, engine::GameObject& parent);
  // A wrong answer that changes nothing else.
  static AutoDestroySelf* Wrong(const engine::TemplateRef& effect, const engine::GameObject& at,
                                engine::GameObject& parent);

  // The game manager's templates (an empty reference, logged, without one).
  static const engine::TemplateRef& correctPrefab();
  static const engine::TemplateRef& wrongPrefab();

  // A plain icon object instead of an effect: a shown copy at at, under
  // parent, destroyed after seconds (owned by owner); with pass, the level
  // passes then.
  static engine::GameObject* ShowIcon(const engine::Component& owner, engine::GameObject& icon,
                                      const engine::GameObject& at, engine::GameObject& parent, float seconds,
                                      bool pass);

  // The level passes after seconds without an effect (owned by owner).
  static void PassAfter(const engine::Component& owner, float seconds);

  // The win seconds later (owned by owner): the correct effect at owner's
  // own object and under it.
  static void WinAfter(engine::Component& owner, float seconds);
  // A wrong answer seconds later (owned by owner): the wrong effect at
  // owner's own object and under it, then reset once it has gone (at once
  // when no effect can be shown, so the level never stays stuck).
  static void WrongAfter(engine::Component& owner, float seconds, std::function<void()> reset);
  // The same, shown now; reset runs once the effect has gone.
  static void WrongThen(const engine::GameObject& at, engine::GameObject& parent, std::function<void()> reset);

  // A part the level shows or hides by its colour: the image tweens to white
  // at alpha over seconds, evenly. Nothing for an empty reference.
  static void FadeWhite(const engine::Handle<engine::Image>& image, float alpha, float seconds);

  // The level's question text: "question_" + the level's scene name, with
  // {0} replaced by value.
  static std::string QuestionText(const std::string& value);
};
