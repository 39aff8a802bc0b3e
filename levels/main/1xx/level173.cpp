/*
 * Counts how often each of two balls meets an object tagged "Player" and enlarges the ball with
 * each count. Pumped records the touch, ends the drag and lets Check judge both counts together;
 * the release listener from WireReturn carries the ball home. The level is won when both counts
 * equal their maximum at the same time, and one touch too many on either ball resets both.
 */
#include "levels/main/1xx/level173.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level173::Start() {
  // The home positions must be read before WireReturn is called, since it copies them into its
  // listeners.
  if (TriggerEmitter* big = top1.get()) top1Pos = big->transform().position();
  if (TriggerEmitter* small = top3.get()) top3Pos = small->transform().position();
  TriggerEmitter* big = LevelDrops::OnEnter(top1, *this, "top1", [this](engine::Collider2D& other) {
    if (TriggerEmitter* b = top1.get()) Pumped(*b, top1Count, kBigScale, other);
  });
  TriggerEmitter* small = LevelDrops::OnEnter(top3, *this, "top3", [this](engine::Collider2D& other) {
    if (TriggerEmitter* s = top3.get()) Pumped(*s, top3Count, kSmallScale, other);
  });
  WireReturn(big, top1Pos);
  WireReturn(small, top3Pos);
}

void Level173::WireReturn(TriggerEmitter* ball, engine::Vec3 home) {
  if (!ball) return;
  DraggableItem* item = LevelDrops::ItemOf(*ball, *this);
  if (!item) return;
  engine::Handle<DraggableItem> piece(*item);
  // Every release, the forced one too, sends the ball home with dragging
  // off; it comes back on there unless the level was decided meanwhile.
  item->DragEndedEvent.addListener(
      [this, piece, home] {
        DraggableItem* p = piece.get();
        if (!p) return;
        p->setEnabled(false);
        // The handle is looked up again when the flight ends, as the ball may be gone by then.
        engine::tween::move(p->transform(), home, kReturnSeconds).setId(&p->gameObject()).onComplete([this, piece] {
          if (DraggableItem* q = piece.get(); q && !over) q->setEnabled(true);
        });
      },
      this);
}

void Level173::Pumped(TriggerEmitter& ball, int& count, float baseScale, engine::Collider2D& other) {
  if (over || !LevelDrops::Tagged(other, "Player")) return;
  ++count;
  // Computed from the count and not from the current scale, so resetting the count and setting the
  // base scale restores the ball exactly. With a base of 1 and an increase of 0.1, the third touch
  // would give 1.3.
  float s = baseScale + increase * static_cast<float>(count);
  ball.transform().setLocalScale({s, s, s});
  // Ending the drag here sends the ball away, so another touch normally needs a new drag.
  LevelDrops::ForceRelease(ball.getComponent<DraggableItem>());
  Check();
}

void Level173::SetScale(const engine::Handle<TriggerEmitter>& ball, float scale) {
  if (TriggerEmitter* b = ball.get()) b->transform().setLocalScale({scale, scale, scale});
}

void Level173::Check() {
  // Check is also registered as a method that can be called by name, so it tests over itself.
  if (over) return;
  // With maxima of 3 and 2, counts of 3 and 1 just play the sound, 3 and 2 win, and 4 and 1 start
  // over although the second ball was not finished.
  if (top1Count == top1CountMax && top3Count == top3CountMax) {
    over = true;
    PlayLevelClip(*this, ses);
    // Iterates over pointers, so the handles themselves are not copied.
    for (const auto* ball : {&top1, &top3})
      if (TriggerEmitter* b = ball->get()) {
        b->setEnabled(false);
        if (auto* item = b->getComponent<DraggableItem>()) item->setEnabled(false);
      }
    for (const auto& g : lose)
      if (engine::GameObject* o = g.get()) o->setActive(false);
    for (const auto& g : win)
      if (engine::GameObject* o = g.get()) o->setActive(true);
    LevelDrops::WinAfter(*this, kWinDelay);
  } else if (top1Count <= top1CountMax && top3Count <= top3CountMax) {
    PlayLevelClip(*this, ses);
  } else {
    LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject());
    // Only counts and sizes are reset here; the way home belongs to the release.
    top1Count = 0;
    top3Count = 0;
    SetScale(top1, kBigScale);
    SetScale(top3, kSmallScale);
  }
}

void register_level173(engine::TypeRegistry& r) {
  r.type<Level173>("Level173")
      .field("ses", &Level173::ses)
      .field("lose", &Level173::lose)
      .field("win", &Level173::win)
      .field("top1", &Level173::top1)
      .field("top3", &Level173::top3)
      .field("top1CountMax", &Level173::top1CountMax)
      .field("top3CountMax", &Level173::top3CountMax)
      .field("top1Count", &Level173::top1Count)
      .field("top3Count", &Level173::top3Count)
      .field("increase", &Level173::increase)
      .field("top1Pos", &Level173::top1Pos)
      .field("top3Pos", &Level173::top3Pos)
      .field("over", &Level173::over)
      .method("Check", &Level173::Check);
}
