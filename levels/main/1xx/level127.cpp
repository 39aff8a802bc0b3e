/*
 * Counts which of four fish have been fed and wins when all of them are. Start gives each fish an
 * enter listener carrying its index, and Touched uses that index to tell a first feeding from a
 * repeated one. The food's animator is switched on for each run of "anim" and switched off again
 * by the clip's own end event.
 */
#include "levels/main/1xx/level127.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level127::Start() {
  di = getComponent<DraggableItem>();
  if (!di) engine::logError("{}: the food has no DraggableItem", name());
  fed = {};
  PlayAnim();
  const engine::Handle<TriggerEmitter>* fish[] = {&fish1, &fish2, &fish3, &fish4};
  const char* fields[] = {"fish1", "fish2", "fish3", "fish4"};
  for (int i = 0; i < 4; ++i) LevelDrops::OnEnter(*fish[i], *this, fields[i], [this, i](engine::Collider2D&) { Touched(i); });
}

void Level127::PlayAnim() {
  if (engine::Animator* a = SceneRefs::Need(yem, *this, "yem")) {
    // animEnded leaves the animator disabled, so it has to be enabled again before the clip can
    // run.
    a->setEnabled(true);
    a->play("anim");
  }
}

void Level127::Touched(int i) {
  // Two fish met in one physics step can come after the win.
  if (over_) return;
  LevelDrops::ForceRelease(di);
  const engine::Handle<TriggerEmitter>* fish[] = {&fish1, &fish2, &fish3, &fish4};
  // Tested before fed[i] is set below; the other way round, a first feeding would count as a
  // repeat.
  if (fed[i]) {
    if (TriggerEmitter* f = fish[i]->get())
      if (engine::GameObject* parent = gameObject().parent())
        LevelEffects::Wrong(LevelEffects::wrongPrefab(), f->gameObject(), *parent);
  } else {
    PlayLevelClip(*this, ses);
  }
  PlayAnim();
  fed[i] = true;
  IsWin();
}

void Level127::animEnded() {
  if (engine::Animator* a = yem.get()) a->setEnabled(false);
}

void Level127::IsWin() {
  if (over_) return;
  for (bool f : fed)
    if (!f) return;
  // Set first, so a later touch or another call of IsWin cannot show the win twice.
  over_ = true;
  if (engine::Animator* a = yem.get()) {
    a->gameObject().setActive(false);
    a->setEnabled(false);
  }
  // The effect goes under the parent because the food's own object has just been hidden.
  if (engine::GameObject* parent = gameObject().parent())
    LevelEffects::WinInside(LevelEffects::correctPrefab(), *parent);
}

void register_level127(engine::TypeRegistry& r) {
  r.type<Level127>("Level127")
      .field("ses", &Level127::ses)
      .field("yem", &Level127::yem)
      .field("fish1", &Level127::fish1)
      .field("fish2", &Level127::fish2)
      .field("fish3", &Level127::fish3)
      .field("fish4", &Level127::fish4)
      .method("animEnded", &Level127::animEnded)
      .method("IsWin", &Level127::IsWin);
}
