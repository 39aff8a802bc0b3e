/*
 * Plays one of two jumps when the button is clicked, chosen by where the cat stands relative to a
 * marker. Start records the resting positions and both paths, Jump locks the controls and picks
 * the path, and Res undoes a failed try from those records. Jump therefore relies on Start having
 * run first.
 */
#include "levels/main/2xx/level236.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/jump_paths.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level236::Start() {
  if (engine::GameObject* c = SceneRefs::Need(cat, *this, "cat")) {
    // Both start positions are also registered fields, but Start overwrites whatever the scene
    // gave them when the objects exist.
    if (engine::GameObject* parent = c->parent()) catParentStartPos = parent->transform().position();
    catStartPos = c->transform().position();
  }
  fallPath_ = JumpPaths::WorldPositions(fallJumpPos, *this, "fallJumpPos");
  successPath_ = JumpPaths::WorldPositions(successJumpPos, *this, "successJumpPos");
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button&) { Jump(); });
}

void Level236::Jump() {
  engine::GameObject* c = SceneRefs::Need(cat, *this, "cat");
  engine::GameObject* marker = SceneRefs::Need(successPos, *this, "successPos");
  // Leaving before anything is locked keeps the button and the mountain usable when a reference is
  // missing.
  if (!c || !marker) return;
  if (engine::Button* b = btn.get()) b->setInteractable(false);
  if (DraggableItem* m = SceneRefs::Need(mountain, *this, "mountain")) m->Disable();
  // Strictly greater: a cat exactly level with the marker falls.
  if (c->transform().position().x > marker->transform().position().x) {
    PlayLevelClip(*this, jumpSound);
    JumpPaths::Along(c->transform(), successPath_, kSuccessSeconds);
    LevelEffects::WinAfter(*this, kEffectDelay);
    return;
  }
  PlayLevelClip(*this, fallSound);
  JumpPaths::Along(c->transform(), fallPath_, kFallSeconds);
  // The fall lasts 1.5 s and so does this delay, so the wrong effect is due as the cat lands.
  // After a win nothing calls Res, and the controls stay locked.
  LevelEffects::WrongAfter(*this, kEffectDelay, [this] { Res(); });
}

void Level236::Res() {
  if (engine::GameObject* c = cat.get()) {
    // The parent goes first because moving it carries the cat along; the cat's own world position
    // is then set on top of that.
    if (engine::GameObject* parent = c->parent()) parent->transform().setPosition(catParentStartPos);
    c->transform().setPosition(catStartPos);
  }
  if (engine::Button* b = btn.get()) b->setInteractable(true);
  if (DraggableItem* m = mountain.get()) m->Enable();
}

void register_level236(engine::TypeRegistry& r) {
  r.type<Level236>("Level236")
      .field("mountain", &Level236::mountain)
      .field("fallSound", &Level236::fallSound)
      .field("jumpSound", &Level236::jumpSound)
      .field("btn", &Level236::btn)
      .field("cat", &Level236::cat)
      .field("successPos", &Level236::successPos)
      .field("limitPos", &Level236::limitPos)
      .field("fallJumpPos", &Level236::fallJumpPos)
      .field("successJumpPos", &Level236::successJumpPos)
      .field("catParentStartPos", &Level236::catParentStartPos)
      .field("catStartPos", &Level236::catStartPos)
      .method("Res", &Level236::Res);
}
