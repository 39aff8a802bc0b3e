/*
 * Tracks for three shapes whether each is on a tagged spot, and checks all three flags whenever a
 * drag ends. The trigger listeners only write the flags; the decision is left to OnPlace, so a
 * shape merely dragged across a spot does not win. Once won, triggers and drags are disabled and
 * the win is scheduled.
 */
#include "levels/main/1xx/level130.h"

#include "core/components/draggable_trigger.h"
#include "core/components/trigger_emitter.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"

void Level130::Start() {
  engine::Handle<TriggerEmitter>* shapes[] = {&shape1, &shape2, &shape3};
  engine::Handle<DraggableTrigger>* drags[] = {&shape1Drag, &shape2Drag, &shape3Drag};
  bool* touches[] = {&shape1Touch, &shape2Touch, &shape3Touch};
  const char* fields[] = {"shape1", "shape2", "shape3"};
  for (int i = 0; i < 3; ++i) {
    // The listeners copy this pointer to a member of the component; capturing the touches array by
    // reference would leave them with a local that is gone after Start.
    bool* touch = touches[i];
    TriggerEmitter* s = LevelDrops::OnEnter(*shapes[i], *this, fields[i], [touch](engine::Collider2D& other) {
      if (LevelDrops::Tagged(other, "Player")) *touch = true;
    });
    LevelDrops::OnExit(*shapes[i], *this, fields[i], [touch](engine::Collider2D& other) {
      if (LevelDrops::Tagged(other, "Player")) *touch = false;
    });
    *drags[i] = {};
    if (!s) continue;
    // The shape carries the trigger but its parent is what the player drags, so the drag component
    // is looked up one level higher.
    engine::GameObject* parent = s->gameObject().parent();
    DraggableTrigger* drag = parent ? parent->getComponent<DraggableTrigger>() : nullptr;
    if (!drag) {
      engine::logError("{}: the parent of {} has no DraggableTrigger", name(), fields[i]);
      continue;
    }
    *drags[i] = engine::Handle<DraggableTrigger>(*drag);
    drag->DragEndedEvent.addListener([this] { OnPlace(); }, this);
  }
}

void Level130::OnPlace() {
  // A drag that ends with one shape still off its spot changes nothing, and the next drag end
  // tests again.
  if (over || !shape1Touch || !shape2Touch || !shape3Touch) return;
  over = true;
  for (auto* s : {&shape1, &shape2, &shape3})
    if (TriggerEmitter* e = s->get()) e->setEnabled(false);
  for (auto* d : {&shape1Drag, &shape2Drag, &shape3Drag})
    if (DraggableTrigger* t = d->get()) t->setEnabled(false);
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level130(engine::TypeRegistry& r) {
  r.type<Level130>("Level130")
      .field("shape1", &Level130::shape1)
      .field("shape2", &Level130::shape2)
      .field("shape3", &Level130::shape3)
      .method("OnPlace", &Level130::OnPlace);
}
