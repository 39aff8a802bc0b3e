/*
 * Decides a jump by where the cat stands when the button is pressed. Start remembers the cat's
 * place and its DraggableItem, and Jump locks the button and the dragging before it picks a path.
 * The winning path ends in the win effect with the controls still locked. The falling path ends in
 * the wrong effect and then Res, which puts the cat back and unlocks both for another try.
 */
#include "levels/main/2xx/level249.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/jump_paths.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level249::Start() {
  if (engine::GameObject* c = SceneRefs::Need(cat, *this, "cat")) {
    catStartPos = c->transform().anchoredPosition();
    catItem_ = c->getComponent<DraggableItem>();
    // Only logged: the button still works without the component, but the cat then can't be
    // dragged.
    if (!catItem_) engine::logError("{}: the cat has no DraggableItem", name());
  }
  SceneRefs::OnClick(btnJump, *this, "btnJump", [this](engine::Button&) { Jump(); });
}

void Level249::Jump() {
  engine::GameObject* c = SceneRefs::Need(cat, *this, "cat");
  if (!c) return;
  // Off for the whole jump, so a second press can't start another path on the moving cat.
  if (engine::Button* b = btnJump.get()) b->setInteractable(false);
  // The cat stops where it is, without a drag end.
  if (DraggableItem* item = catItem_.get()) {
    // A drag still in progress would go on moving the cat against the jump's path.
    item->dragging = false;
    item->setEnabled(false);
  }
  // The limit itself counts: with the default 100, an x of 100 crosses and 99.9 falls.
  if (c->transform().anchoredPosition().x >= catMinXToWin) {
    PlayLevelClip(*this, jumpSound);
    // Takes the first two markers at most. The min keeps the end iterator inside a shorter list:
    // one marker gives a hop of one, five give a hop of two.
    JumpPaths::Markers hop(winPosesT.begin(), winPosesT.begin() + std::min<std::ptrdiff_t>(2, std::ssize(winPosesT)));
    // The hop gets half of jumpDur, 1 second with the default 2, while the fall below gets all of
    // it.
    JumpPaths::Hops(c->transform(), {hop}, jumpDur * 0.5f, engine::tween::Ease::Linear,
                    [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
    return;
  }
  PlayLevelClip(*this, failSound);
  // The markers' world positions are read anew at each failing jump, so markers that have moved
  // since the start are followed.
  failPoses = JumpPaths::WorldPositions(failPosesT, *this, "failPosesT");
  if (auto* fall = JumpPaths::Along(c->transform(), failPoses, jumpDur, engine::tween::Ease::Linear))
    fall->onComplete([this] { LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); }); });
}

// Undoes what Jump locked. Each part is looked up on its own, so a missing one doesn't keep the
// others from being restored.
void Level249::Res() {
  if (engine::GameObject* c = cat.get()) c->transform().setAnchoredPosition(catStartPos);
  if (engine::Button* b = btnJump.get()) b->setInteractable(true);
  if (DraggableItem* item = catItem_.get()) item->setEnabled(true);
}

void register_level249(engine::TypeRegistry& r) {
  r.type<Level249>("Level249")
      .field("failSound", &Level249::failSound)
      .field("jumpSound", &Level249::jumpSound)
      .field("cat", &Level249::cat)
      .field("catMinXToWin", &Level249::catMinXToWin)
      .field("btnJump", &Level249::btnJump)
      .field("jumpDur", &Level249::jumpDur)
      .field("failPosesT", &Level249::failPosesT)
      .field("winPosesT", &Level249::winPosesT)
      .field("failPoses", &Level249::failPoses)
      .field("catStartPos", &Level249::catStartPos);
}
