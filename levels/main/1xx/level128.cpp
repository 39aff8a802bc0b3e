/*
 * One listener on the slot does all the work, and the slot's active flag doubles as the mark that
 * the level is decided, so no separate bool is kept.
 */
#include "levels/main/1xx/level128.h"

#include "core/components/trigger_emitter.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"

void Level128::Start() {
  LevelDrops::OnEnter(btn, *this, "btn", [this](engine::Collider2D&) {
    TriggerEmitter* slot = btn.get();
    // Two pieces in one physics step: the slot is hidden by the first.
    if (!slot || !slot->gameObject().activeSelf()) return;
    slot->gameObject().setActive(false);
    // An object without an animator skips the clip but still wins.
    if (auto* animator = getComponent<engine::Animator>()) animator->play("anim");
    LevelDrops::WinAfter(*this, kWinDelay);
  });
}

void register_level128(engine::TypeRegistry& r) { r.type<Level128>("Level128").field("btn", &Level128::btn); }
