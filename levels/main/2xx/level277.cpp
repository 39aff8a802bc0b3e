/*
 * Adds up contact time on the dog and wins when it reaches timeMax. The enter and exit listeners
 * only switch isTouching and clear the timer; LateUpdate does the counting, and over ends it after
 * the win.
 */
#include "levels/main/2xx/level277.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level277::Start() {
  if (engine::GameObject* back = SceneRefs::Need(bg, *this, "bg")) bgPos = back->transform().position().xy();
  LevelDrops::OnEnter(dog, *this, "dog", [this](engine::Collider2D&) { isTouching = true; });
  LevelDrops::OnExit(dog, *this, "dog", [this](engine::Collider2D&) {
    isTouching = false;
    timeCur = 0;
  });
  SceneRefs::Need(di, *this, "di");
}

void Level277::LateUpdate() {
  // Placed ahead of the early return so the background is held in place without contact and after
  // the win too.
  if (engine::GameObject* back = bg.get()) back->transform().setPosition({bgPos.x, bgPos.y, 0});
  if (!isTouching || over) return;
  // One physics step per rendered frame, whatever the frame rate.
  timeCur += context().time().fixedDeltaTime;
  // As an example, a fixed step of 0.02 needs about 75 touching frames to reach the default 1.5.
  if (timeCur < timeMax) return;
  over = true;
  if (TriggerEmitter* d = dog.get()) LevelEffects::Win(LevelEffects::correctPrefab(), d->gameObject(), gameObject());
  if (DraggableItem* item = di.get()) item->setEnabled(false);
}

void register_level277(engine::TypeRegistry& r) {
  r.type<Level277>("Level277")
      .field("dog", &Level277::dog)
      .field("bg", &Level277::bg)
      .field("di", &Level277::di)
      .field("timeMax", &Level277::timeMax)
      .field("timeCur", &Level277::timeCur);
}
