/*
 * Judges a single jump by the height at which the player has left the cloud. Start stores the
 * cat's place and the falling path, Jump freezes the button and the cloud and then sends the cat
 * along the winning or the failing route, and Res releases them after a failure. The cloud's
 * DraggableItem is looked up once in Start and shared by Jump and Res through `cloudItem_`.
 */
#include "levels/main/2xx/level243.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/jump_paths.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level243::Start() {
  if (engine::GameObject* c = SceneRefs::Need(cat, *this, "cat")) catStartPos = c->transform().anchoredPosition();
  // The falling path is fixed here as positions, whereas the winning markers are handed over only
  // at the jump, so any that have moved by then are not taken from their old places.
  failPoses = JumpPaths::WorldPositions(failPosesT, *this, "failPosesT");
  if (engine::GameObject* c = SceneRefs::Need(cloud, *this, "cloud")) {
    cloudItem_ = c->getComponent<DraggableItem>();
    if (!cloudItem_) engine::logError("{}: the cloud has no DraggableItem", name());
  }
  SceneRefs::OnClick(btnJump, *this, "btnJump", [this](engine::Button&) { Jump(); });
}

void Level243::Jump() {
  engine::GameObject* c = SceneRefs::Need(cat, *this, "cat");
  engine::GameObject* cl = SceneRefs::Need(cloud, *this, "cloud");
  // Nothing has been locked yet, so a missing object leaves the button usable.
  if (!c || !cl) return;
  if (engine::Button* b = btnJump.get()) b->setInteractable(false);
  // The cloud stops where it is, without a drag end.
  if (DraggableItem* item = cloudItem_.get()) {
    item->dragging = false;
    item->setEnabled(false);
  }
  float y = cl->transform().anchoredPosition().y;
  // `cloudExpectedRanges` holds the lower limit in x and the upper in y, both exclusive: with
  // (100, 200) a height of 150 wins and exactly 100 fails.
  if (y > cloudExpectedRanges.x && y < cloudExpectedRanges.y) {
    PlayLevelClip(*this, jumpSound);
    using M = JumpPaths::Markers;
    M onCloud, onTop;
    // The first two markers form the hop onto the cloud and the next two the hop to the top. A
    // fifth or later marker is ignored, and with three markers the second hop gets just one.
    for (std::size_t i = 0; i < winPosesT.size() && i < 4; ++i) (i < 2 ? onCloud : onTop).push_back(winPosesT[i]);
    JumpPaths::Hops(c->transform(), {onCloud, onTop}, jumpDur * 0.5f, engine::tween::Ease::Linear,
                    [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
    return;
  }
  PlayLevelClip(*this, failSound);
  // Along may return null, so the result is tested before use. Res waits for both the fall and the
  // wrong effect, so the cat is not put back in mid-air.
  if (auto* fall = JumpPaths::Along(c->transform(), failPoses, jumpDur))
    fall->onComplete([this] { LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); }); });
}

void Level243::Res() {
  if (engine::GameObject* c = cat.get()) c->transform().setAnchoredPosition(catStartPos);
  if (engine::Button* b = btnJump.get()) b->setInteractable(true);
  // Undoes the disabling in Jump. `dragging` stays false, so the cloud does not resume the old
  // drag.
  if (DraggableItem* item = cloudItem_.get()) item->setEnabled(true);
}

void register_level243(engine::TypeRegistry& r) {
  r.type<Level243>("Level243")
      .field("failSound", &Level243::failSound)
      .field("jumpSound", &Level243::jumpSound)
      .field("cat", &Level243::cat)
      .field("btnJump", &Level243::btnJump)
      .field("cloud", &Level243::cloud)
      .field("jumpDur", &Level243::jumpDur)
      .field("cloudExpectedRanges", &Level243::cloudExpectedRanges)
      .field("failPosesT", &Level243::failPosesT)
      .field("winPosesT", &Level243::winPosesT)
      .field("failPoses", &Level243::failPoses)
      .field("catStartPos", &Level243::catStartPos);
}
