/*
 * Lets two cat objects act as one that wraps around the screen. Drag events set a pressing flag
 * for each cat, and LateUpdate places the cat that is not dragged relative to the one that is.
 * Both cats' triggers lead to asd with a shared count, so it does not matter which of them touches
 * the food. A fish taken too early leads through a delay to Res, which restores the positions
 * recorded in Start.
 */
#include "levels/main/1xx/level172.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// The zero returned for a missing object is never applied, because putBack skips a missing object
// too.
engine::Vec2 worldOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* g = h.get();
  return g ? g->transform().position().xy() : engine::Vec2{};
}

void putBack(const engine::Handle<engine::GameObject>& h, engine::Vec2 world, bool show) {
  engine::GameObject* g = h.get();
  if (!g) return;
  if (show) g->setActive(true);
  LevelDrops::PutAt(g->transform(), world);
}

void setDraggable(DraggableItem* item, bool on) {
  if (item) item->setEnabled(on);
}

}  // namespace

void Level172::Start() {
  cat1SP = worldOf(cat1);
  butSP = worldOf(but);
  cheeseSP = worldOf(cheese);
  fishSP = worldOf(fish);
  auto wire = [this](const engine::Handle<engine::GameObject>& cat, const char* field, bool& pressing) {
    engine::GameObject* c = SceneRefs::Need(cat, *this, field);
    // The cast gives this return the same type as the one at the end, which the lambda's deduced
    // return type requires.
    if (!c) return static_cast<DraggableItem*>(nullptr);
    auto* item = c->getComponent<DraggableItem>();
    if (item) {
      // The reference leads to the component's own member, so it stays valid after wire returns.
      item->DragStartedEvent.addListener([&pressing] { pressing = true; }, this);
      item->DragEndedEvent.addListener([&pressing] { pressing = false; }, this);
    } else {
      engine::logError("{}: {} has no DraggableItem", name(), field);
    }
    if (auto* emitter = c->getComponent<TriggerEmitter>())
      LevelDrops::OnEnter(engine::Handle<TriggerEmitter>(*emitter), *this, field,
                          [this](engine::Collider2D& other) { asd(other); });
    else
      engine::logError("{}: {} has no TriggerEmitter", name(), field);
    return item;
  };
  cat1DG = wire(cat1, "cat1", cat1Pressing);
  cat2DG = wire(cat2, "cat2", cat2Pressing);
}

void Level172::LateUpdate() {
  engine::GameObject* c = canvas.get();
  engine::GameObject* a = cat1.get();
  engine::GameObject* b = cat2.get();
  if (!c || !a || !b) return;
  const float w = c->transform().sizeDelta().x;
  // The twin stays one screen width away, on the side the dragged cat is
  // leaving through, at its own height.
  auto follow = [w](const engine::Transform& dragged, engine::Transform& twin) {
    // With a canvas 800 wide, a cat at -450 puts its twin at 350, coming in from the right; a cat
    // at 450 puts it at -350, and one at 100 puts it at -700, out of view.
    float x = dragged.anchoredPosition().x;
    twin.setAnchoredPosition({x < -w / 2 ? x + w : x - w, twin.anchoredPosition().y});
  };
  // If both cats are held, cat1 leads, so they do not move each other in turn.
  if (cat1Pressing)
    follow(a->transform(), b->transform());
  else if (cat2Pressing)
    follow(b->transform(), a->transform());
}

void Level172::asd(engine::Collider2D& coll) {
  if (LevelDrops::Named(coll, "but") || LevelDrops::Named(coll, "cheese")) {
    // Eaten food is switched off, so each piece counts once and a count of 2 means both are gone.
    ++count;
    PlayLevelClip(*this, eatSound);
    coll.gameObject().setActive(false);
  } else if (LevelDrops::Named(coll, "fish")) {
    if (count == 2) {
      coll.gameObject().setActive(false);
      PlayLevelClip(*this, eatSound);
      LevelDrops::WinAfter(*this, kWinDelay);
      return;
    }
    // Both cats are let go and then locked, so no drag can reach food during the delay; Res
    // unlocks them.
    LevelDrops::ForceRelease(cat1DG);
    LevelDrops::ForceRelease(cat2DG);
    setDraggable(cat1DG, false);
    setDraggable(cat2DG, false);
    LevelEffects::WrongAfter(*this, kWrongDelay, [this] { Res(); });
  }
}

void Level172::Res() {
  count = 0;
  putBack(but, butSP, true);
  putBack(cheese, cheeseSP, true);
  putBack(fish, fishSP, true);
  // The cats are never switched off here, so cat1 only needs moving.
  putBack(cat1, cat1SP, false);
  setDraggable(cat1DG, true);
  setDraggable(cat2DG, true);
}

void register_level172(engine::TypeRegistry& r) {
  r.type<Level172>("Level172")
      .field("eatSound", &Level172::eatSound)
      .field("canvas", &Level172::canvas)
      .field("cat1", &Level172::cat1)
      .field("cat2", &Level172::cat2)
      .field("cat1Pressing", &Level172::cat1Pressing)
      .field("cat2Pressing", &Level172::cat2Pressing)
      .field("but", &Level172::but)
      .field("cheese", &Level172::cheese)
      .field("fish", &Level172::fish)
      .field("count", &Level172::count)
      .method("Res", &Level172::Res);
}
