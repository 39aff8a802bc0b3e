/*
 * Starts a named state on the level's own animator, or swaps an object with the sibling after it;
 * neither call keeps anything between calls.
 */
#include "levels/main/shared/own_animator.h"

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

void OwnAnimator::Play(const engine::Component& level, std::string_view state) {
  auto* animator = level.gameObject().getComponent<engine::Animator>();
  if (!animator) {
    engine::logError("{}: no animator on the level's object to play '{}'", level.name(), state);
    return;
  }
  animator->play(state);
}

void OwnAnimator::DrawOneLater(engine::GameObject* g) {
  if (!g) return;
  engine::Transform& t = g->transform();
  engine::Transform* parent = t.parent();
  // Of 3 siblings, index 1 moves to 2, while index 2 stays since 2 + 1 reaches the count.
  if (!parent || t.siblingIndex() + 1 >= parent->childCount()) return;
  t.setSiblingIndex(t.siblingIndex() + 1);
}
