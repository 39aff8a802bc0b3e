/*
 * A single carrier, draggableItem, takes one flame along three torches. Touched sorts the contacts
 * of the first two: a hazard goes to Burnt and fails, the next torch goes to PassFire. PassFire
 * puts the old torch out, brings the carrier to the new one and starts TakeUp, which attaches that
 * torch at the end of the frame. The third torch has a listener of its own, where the exit wins.
 */
#include "levels/stories/captain_mary/captain_mary15.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"

namespace {

void ShowFlame(engine::Transform& torch, bool lit) {
  if (torch.childCount() > 0) torch.child(0)->gameObject().setActive(lit);
}

void SetLook(engine::GameObject& torch, const engine::SpriteRef& look) {
  if (auto* image = torch.getComponent<engine::Image>()) image->setSprite(look.name);
}

}  // namespace

void CaptainMary15::Start() {
  if (engine::GameObject* b = SceneRefs::Need(bg, *this, "bg")) {
    const engine::Vec3 p = b->transform().position();
    // Only x and y are kept; LateUpdate writes them back with z = 0.
    bgPos = {p.x, p.y};
  }
  // Each torch lights only the next one, and meets only its own hazard.
  if (TriggerEmitter* t = SceneRefs::Need(torch1, *this, "torch1"))
    t->OnTriggerEnter2d.addListener([this, t](engine::Collider2D& c) { Touched(*t, c, "trig1", "torch2"); }, this);
  if (TriggerEmitter* t = SceneRefs::Need(torch2, *this, "torch2"))
    t->OnTriggerEnter2d.addListener([this, t](engine::Collider2D& c) { Touched(*t, c, "trig2", "torch3"); }, this);
  // The last torch has no next one to light and no hazard, so it bypasses Touched and answers to
  // the exit alone.
  if (TriggerEmitter* t = SceneRefs::Need(torch3, *this, "torch3"))
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) {
      if (!StoryNames::Is(c, "trig")) return;
      over = true;
      // Stops the dragging once the exit is reached.
      if (DraggableItem* d = draggableItem.get()) d->Disable();
      Win(nullptr, 1.5f);
    }, this);
}

void CaptainMary15::LateUpdate() {
  // The background never moves.
  if (engine::GameObject* b = bg.get()) b->transform().setPosition({bgPos.x, bgPos.y, 0});
}

void CaptainMary15::Touched(TriggerEmitter& carried, engine::Collider2D& other, const char* hazard,
                            const char* next) {
  // Other contacts are ignored: torch1 reacts to trig1 and torch2, but not to trig2 or torch3.
  if (StoryNames::Is(other, hazard)) Burnt();
  else if (StoryNames::Is(other, next)) PassFire(carried, other);
}

void CaptainMary15::Burnt() {
  over = true;
  // A torch attached by TakeUp is a child of the carrier, so it disappears together with it.
  if (DraggableItem* d = draggableItem.get()) d->gameObject().setActive(false);
  Res(1);
}

void CaptainMary15::PassFire(TriggerEmitter& from, engine::Collider2D& to) {
  DraggableItem* carrier = SceneRefs::Need(draggableItem, *this, "draggableItem");
  if (!carrier) return;
  AudioManager::PlaySnap();
  from.setEnabled(false);
  ShowFlame(from.transform(), false);
  ShowFlame(to.transform(), true);
  SetLook(from.gameObject(), off);
  from.gameObject().setActive(false);
  SetLook(to.gameObject(), on);
  // The spent torch leaves the carrier before the carrier moves, so it is not taken along to the
  // next place.
  if (engine::GameObject* b = bg.get()) from.transform().setParent(&b->transform());
  // The finger has to take the new torch up again.
  carrier->HandlePointerUp(nullptr);
  // The carrier goes to the torch, not the torch to the carrier, so that zeroing the torch's
  // anchored position in TakeUp does not pull it across the screen.
  carrier->transform().setPosition(to.transform().position());
  context().scheduler().start(this, TakeUp(engine::Handle<engine::GameObject>(&to.gameObject())));
}

engine::Routine CaptainMary15::TakeUp(engine::Handle<engine::GameObject> torch) {
  // Not inside the contact that lit it: the change of parent waits for the frame's end.
  co_await engine::EndOfFrame{};
  // Both are looked up again after the wait, because either object may be gone by the end of the
  // frame.
  engine::GameObject* t = torch.get();
  DraggableItem* carrier = draggableItem.get();
  if (!t || !carrier) co_return;
  t->transform().setParent(&carrier->transform());
  t->transform().setAnchoredPosition({0, 0});
}

void register_captain_mary15(engine::TypeRegistry& r) {
  r.type<CaptainMary15>("CaptainMary15")
      .base<LevelBase>()
      .field("torch1", &CaptainMary15::torch1)
      .field("torch2", &CaptainMary15::torch2)
      .field("torch3", &CaptainMary15::torch3)
      .field("on", &CaptainMary15::on)
      .field("off", &CaptainMary15::off)
      .field("draggableItem", &CaptainMary15::draggableItem)
      .field("bg", &CaptainMary15::bg)
      .field("bgPos", &CaptainMary15::bgPos);
}
