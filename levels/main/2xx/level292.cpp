/*
 * Sets up the whole level in Start: an endless rocket flight that has no part in the solution, and
 * a trigger on the question mark that shows the result and schedules the win.
 */
#include "levels/main/2xx/level292.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level292::Start() {
  engine::GameObject* r = SceneRefs::Need(rocket, *this, "rocket");
  engine::GameObject* far = SceneRefs::Need(rocketTargetPos, *this, "rocketTargetPos");
  // Each leg takes 5 s, so the rocket is back where it began every 10 s.
  if (r && far)
    engine::tween::move(r->transform(), far->transform().position(), kFlightSeconds)
        .setEase(engine::tween::Ease::InOutQuad)
        .setLoops(-1, engine::tween::LoopType::Yoyo);
  // The collider is not examined, so whatever the question mark's trigger reports as entered
  // counts as the right place.
  LevelDrops::OnEnter(questionMark, *this, "questionMark", [this](engine::Collider2D&) {
    AudioManager::PlaySnap();
    // Hidden, the question mark meets nothing more.
    if (TriggerEmitter* q = questionMark.get()) q->gameObject().setActive(false);
    if (engine::GameObject* shown = SceneRefs::Need(result, *this, "result")) shown->setActive(true);
    LevelEffects::WinAfter(*this, kWinAfter);
  });
}

void register_level292(engine::TypeRegistry& r) {
  r.type<Level292>("Level292")
      .field("questionMark", &Level292::questionMark)
      .field("result", &Level292::result)
      .field("rocket", &Level292::rocket)
      .field("rocketTargetPos", &Level292::rocketTargetPos);
}
