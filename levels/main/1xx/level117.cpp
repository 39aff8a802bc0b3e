/*
 * Runs four draggable items through one path, with items(i) giving the fields that belong to index
 * i. Start wires each item and records its place, and meet judges what a carried item touches. The
 * chain is leaf to cekirge, cekirge to mouse, mouse to cat, and each step sets the fed flag that
 * the next one requires. The last step wins after a delay, while a wrong meeting shows an effect
 * whose end calls Res.
 */
#include "levels/main/1xx/level117.h"

#include <string>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

namespace {

// The values are the indices that items and meet switch on; kItems is their count and the loop
// limit, so it must stay last.
enum { kCat, kMouse, kCekirge, kLeaf, kItems };

}  // namespace

// Start writes startPos through one Item and Res reads it through another, so these members have
// to refer to the level's own fields. The leaf is not fed by anything and gives a null flag.
Level117::Item Level117::items(int i) {
  switch (i) {
    case kCat: return {cat, catDragging, catStartPos, &catFed, "cat"};
    case kMouse: return {mouse, mouseDragging, mouseStartPos, &mouseFed, "mouse"};
    case kCekirge: return {cekirge, cekirgeDragging, cekirgeStartPos, &cekirgeFed, "cekirge"};
    default: return {leaf, leafDragging, leafStartPos, nullptr, "leaf"};
  }
}

void Level117::Start() {
  for (int i = 0; i < kItems; ++i) {
    Item it = items(i);
    TriggerEmitter* e = SceneRefs::Need(it.emitter, *this, it.field);
    if (!e) continue;
    engine::Vec3 p = e->transform().position();
    it.startPos = {p.x, p.y};
    // The listener keeps the index and lets meet build a fresh Item, since this one ends with the
    // loop turn.
    e->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& other) { meet(i, other); }, this);
    auto* drag = e->getComponent<DraggableItem>();
    if (!drag) {
      engine::logError("{}: '{}' needs a DraggableItem beside its TriggerEmitter", name(), it.field);
      continue;
    }
    // The listeners outlive it, so the name must be bound to the level's own flag and not to a
    // copy inside Item.
    bool& dragging = it.dragging;
    drag->DragStartedEvent.addListener([&dragging] { dragging = true; }, this);
    drag->DragEndedEvent.addListener([&dragging] { dragging = false; }, this);
    LevelMechanisms::HideFirstChildWhileDragged(*this, *drag);
  }
}

void Level117::meet(int i, const engine::Collider2D& other) {
  Item it = items(i);
  TriggerEmitter* self = it.emitter.get();
  // Only the carried item judges a meeting; after the win nothing does.
  if (catFed || !it.dragging || !self || !self->gameObject().activeSelf()) return;
  // The carried item vanishes either way: eaten after a right meeting, or gone until Res after a
  // wrong one. Being inactive also keeps it from judging another meeting.
  self->gameObject().setActive(false);
  // The partner is recognised by its object's name, so renaming the cekirge, mouse or cat object
  // in the scene would turn right meetings into wrong ones.
  const std::string& with = other.gameObject().name();
  // A right partner is not enough: carrying the mouse to the cat while mouseFed is still false
  // breaks out of the switch and ends in wrongAt.
  switch (i) {
    case kLeaf:
      if (with == "cekirge") {
        cekirgeFed = true;
        return;
      }
      break;
    case kCekirge:
      if (with == "mouse" && cekirgeFed) {
        mouseFed = true;
        return;
      }
      break;
    case kMouse:
      if (with == "cat" && mouseFed) {
        // Set at once, although the win comes later, so the check at the top ignores meetings
        // during the delay.
        catFed = true;
        ExtensionMethods::WaitAndDo(this, kWinDelay,
                                    [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
        return;
      }
      break;
    default:  // the cat never eats by being carried
      break;
  }
  wrongAt(*self);
}

void Level117::wrongAt(TriggerEmitter& item) {
  if (auto* effect = LevelEffects::Show(LevelEffects::wrongPrefab(), item.gameObject(), gameObject()))
    effect->OnDestroyed([this] { Res(); });
}

void Level117::Res() {
  for (int i = 0; i < kItems; ++i) {
    Item it = items(i);
    TriggerEmitter* e = it.emitter.get();
    if (!e) continue;
    // The player may have picked up another item while the effect was showing; its drag is ended
    // before the item is put back.
    if (auto* drag = e->getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
    e->gameObject().setActive(true);
    if (it.fed) *it.fed = false;
    e->transform().setPosition({it.startPos.x, it.startPos.y, 0});
  }
}

void register_level117(engine::TypeRegistry& r) {
  r.type<Level117>("Level117")
      .field("cat", &Level117::cat)
      .field("mouse", &Level117::mouse)
      .field("cekirge", &Level117::cekirge)
      .field("leaf", &Level117::leaf)
      .field("catFed", &Level117::catFed)
      .field("mouseFed", &Level117::mouseFed)
      .field("cekirgeFed", &Level117::cekirgeFed)
      .field("catDragging", &Level117::catDragging)
      .field("mouseDragging", &Level117::mouseDragging)
      .field("cekirgeDragging", &Level117::cekirgeDragging)
      .field("leafDragging", &Level117::leafDragging)
      .field("catStartPos", &Level117::catStartPos)
      .field("mouseStartPos", &Level117::mouseStartPos)
      .field("cekirgeStartPos", &Level117::cekirgeStartPos)
      .field("leafStartPos", &Level117::leafStartPos);
}
