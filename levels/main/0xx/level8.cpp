/*
 * Wins once the three face parts touch their slots at the same time. A Level8_Part holds its
 * picture on the slot it touches and reports contact and departure through Level8::instance to the
 * setter for that part. Each report stores a flag and starts a delayed check, which turns dragging
 * off and wins if all three flags are set by then. The concrete parts differ only in their slot
 * tag and the setter they call.
 */
#include "levels/main/0xx/level8.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

engine::ContextStatic<engine::Handle<Level8>> Level8::instance;

namespace {
// Back at its parent's origin.
void toOrigin(engine::Transform& t) {
  if (t.isRect())
    t.setAnchoredPosition({});
  else
    t.setLocalPosition({});
}
}  // namespace

// The parts look the level up through this handle at each report, so it has to be set before the
// first trigger event.
void Level8::Awake() { instance.get() = engine::Handle<Level8>(this); }

void Level8::SetKulakSnapped(bool b) { Snapped(kulakSnapped, b); }
void Level8::SetBurunSnapped(bool b) { Snapped(burunSnapped, b); }
void Level8::SetGozSnapped(bool b) { Snapped(gozSnapped, b); }

void Level8::Snapped(bool& flag, bool b) {
  flag = b;
  if (b) PlayLevelClip(*this, snapSound);
  // Each change starts its own check and none is cancelled. The flags are read when the check
  // runs, so a part that touches its slot and leaves again within checkDelay doesn't count.
  ExtensionMethods::WaitAndDo(this, checkDelay, [this] { CheckCompleted(); });
}

void Level8::CheckCompleted() {
  // A second pending check finds the ear switched off and does nothing.
  DraggableItem* ear = kulak.get();
  // The ear doubles as the guard against a second win, so an empty kulak handle, or an ear
  // disabled earlier, keeps the level from being won.
  if (!ear || !ear->enabled() || !(kulakSnapped && burunSnapped && gozSnapped)) return;
  for (auto* part : {&kulak, &burun, &goz})
    if (auto* d = part->get()) d->Disable();
  LevelEffects::Win(correctPrefab, gameObject(), gameObject());
}

void Level8_Part::Awake() {
  // The first child takes precedence over a sprite set in the scene; without children the scene's
  // value stays.
  if (gameObject().childCount() > 0) sprite = engine::Handle<engine::GameObject>(gameObject().child(0));
  draggable = engine::Handle<DraggableItem>(getComponent<DraggableItem>());
  if (auto* d = draggable.get())
    d->DragEndedEvent.addListener([this] { DragEnded(); }, this);
  else
    engine::logError("{}: a face part needs its DraggableItem", name());
}

// Repeated every frame because the picture is a child of the dragged part and would otherwise move
// along with it, away from the slot.
void Level8_Part::LateUpdate() {
  engine::GameObject* slot = snapped.get();
  engine::GameObject* picture = sprite.get();
  if (slot && picture) picture->transform().setPosition(slot->transform().position());
}

void Level8_Part::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != slotTag()) return;
  snapped = engine::Handle<engine::GameObject>(&other.gameObject());
  Report(true);
}

void Level8_Part::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != slotTag()) return;
  // Cleared along with the picture's return to the part; if it stayed set, the next LateUpdate
  // would pull the picture back to the slot.
  snapped = {};
  if (auto* picture = sprite.get()) toOrigin(picture->transform());
  Report(false);
}

void Level8_Part::DragEnded() {
  engine::GameObject* picture = sprite.get();
  if (!snapped || !picture) return;
  // Read before the part moves, since moving the part carries its child along. With the part at x
  // 2 and the picture on a slot at x 5, the part goes to 5, which pushes the picture to 8, and
  // toOrigin brings it back to 5.
  engine::Vec3 at = picture->transform().position();
  transform().setPosition(at);
  toOrigin(picture->transform());
}

void Level8_Part::Report(bool b) const {
  if (Level8* level = Level8::instance.get().get())
    report(*level, b);
  else
    engine::logError("{}: no Level8 to report to", name());
}

void register_level8(engine::TypeRegistry& r) {
  r.type<Level8>("Level8")
      .field("snapSound", &Level8::snapSound)
      .field("correctPrefab", &Level8::correctPrefab)
      .field("kulak", &Level8::kulak)
      .field("burun", &Level8::burun)
      .field("goz", &Level8::goz)
      .field("kulakSnapped", &Level8::kulakSnapped)
      .field("burunSnapped", &Level8::burunSnapped)
      .field("gozSnapped", &Level8::gozSnapped)
      .field("checkDelay", &Level8::checkDelay)
      .method("SetKulakSnapped", &Level8::SetKulakSnapped)
      .method("SetBurunSnapped", &Level8::SetBurunSnapped)
      .method("SetGozSnapped", &Level8::SetGozSnapped);
  r.type<Level8_Part>("Level8_Part")
      .field("sprite", &Level8_Part::sprite)
      .field("snapped", &Level8_Part::snapped)
      .field("draggable", &Level8_Part::draggable);
  r.type<Level8_Kulak>("Level8_Kulak").base<Level8_Part>();
  r.type<Level8_Burun>("Level8_Burun").base<Level8_Part>();
  r.type<Level8_Goz>("Level8_Goz").base<Level8_Part>();
}
