/*
 * Polls the cheese and listens to the box to decide when the mouse runs and when it is caught. The
 * box triggers keep isBoxOnCat, and Update calls MouseOut while the cheese lies low, is not held
 * and the flag is set. The mouse's active state serves as the record of a run in progress:
 * MouseOut needs it inactive, and the box exit needs it active to call Catch.
 */
#include "levels/main/2xx/level217.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level217::Start() {
  if (engine::GameObject* m = SceneRefs::Need(mouse, *this, "mouse")) mouseStartPos = m->transform().position();
  if (DraggableItem* c = SceneRefs::Need(cheese, *this, "cheese")) cheeseStartPos = c->transform().position();
  SceneRefs::Need(cat, *this, "cat");
  SceneRefs::Need(refPoint, *this, "refPoint");
  LevelDrops::OnEnter(box, *this, "box", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, "Player")) isBoxOnCat = true;
  });
  LevelDrops::OnExit(box, *this, "box", [this](engine::Collider2D& other) {
    if (!LevelDrops::Tagged(other, "Player")) return;
    // Cleared before Catch, which removes the listeners that could set it again; Update then
    // starts no further run.
    isBoxOnCat = false;
    engine::GameObject* m = mouse.get();
    if (m && m->activeSelf()) Catch();
  });
  PlayLevelClip(*this, catSound);
}

void Level217::Update() {
  DraggableItem* c = cheese.get();
  engine::GameObject* low = refPoint.get();
  if (!c || !low) return;
  // The comparison is strict: with the reference at y -2, cheese at -2 does not count and at -2.5
  // it does. The condition can hold for many frames, and MouseOut turns the repeats away while the
  // mouse is active.
  if (c->transform().position().y < low->transform().position().y && !c->dragging && isBoxOnCat) MouseOut();
}

void Level217::MouseOut() {
  engine::GameObject* m = mouse.get();
  DraggableItem* c = cheese.get();
  if (!m || !c || m->activeSelf()) return;
  m->setActive(true);
  PlayLevelClip(*this, mouseOutSound);
  engine::Transform& t = m->transform();
  // The callbacks run seconds later, so they carry handles and look the objects up again instead
  // of keeping raw pointers.
  engine::Handle<DraggableItem> food(*c);
  engine::Handle<engine::GameObject> runner(*m);
  auto& seq = engine::tween::sequence();
  // A plain timeline: each move keeps its own ease, the steps their times.
  seq.setId(kSeq).setTarget(m).setEase(engine::tween::Ease::Linear);
  // The cheese's position is read as the timeline is built, so the mouse heads for where the
  // cheese lay at that moment.
  seq.append(engine::tween::move(t, c->transform().position(), kRun));
  seq.appendInterval(kEat);
  // Comes at 3 seconds, after 1 of running and 2 of eating; the mouse is home at 4.
  seq.appendCallback([food, home = cheeseStartPos] {
    DraggableItem* f = food.get();
    if (!f) return;
    f->gameObject().setActive(false);
    f->transform().setPosition(home);
    f->gameObject().setActive(true);
  });
  seq.append(engine::tween::move(t, mouseStartPos, kRun));
  seq.appendCallback([runner] {
    if (engine::GameObject* g = runner.get()) g->setActive(false);
  });
}

void Level217::Catch() {
  // Must precede the pounce, which takes the same id and would otherwise be killed too. It also
  // ends the run, so the mouse is not hidden at home while the cat goes for it.
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  if (TriggerEmitter* b = box.get()) {
    b->OnTriggerEnter2d.removeAllListeners();
    b->OnTriggerExit2d.removeAllListeners();
  }
  engine::GameObject* c = cat.get();
  engine::GameObject* m = mouse.get();
  if (c && m) engine::tween::move(c->transform(), m->transform().position(), kPounce).setId(kSeq);
  Success();
  PlayLevelClip(*this, catSlideSound);
}

void Level217::Success() {
  ExtensionMethods::WaitAndDo(this, kMeow, [this] { PlayLevelClip(*this, catSound); });
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level217(engine::TypeRegistry& r) {
  r.type<Level217>("Level217")
      .field("catSound", &Level217::catSound)
      .field("mouseOutSound", &Level217::mouseOutSound)
      .field("catSlideSound", &Level217::catSlideSound)
      .field("box", &Level217::box)
      .field("cat", &Level217::cat)
      .field("mouse", &Level217::mouse)
      .field("cheese", &Level217::cheese)
      .field("refPoint", &Level217::refPoint)
      .method("MouseOut", &Level217::MouseOut)
      .method("Catch", &Level217::Catch)
      .method("Success", &Level217::Success);
}
