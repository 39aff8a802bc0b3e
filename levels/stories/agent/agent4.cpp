/*
 * Scrolls a looping row of items past a car that the player taps to stop and restart. While slide
 * is true Update moves the items; CarTapped flips it, along with the sound, the car's pulse and
 * whether the nine can be dragged. The level is won when the nine is in place and within the view
 * range, which WinCheck tests both after the nine snaps on and at each stop.
 */
#include "levels/stories/agent/agent4.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_drops.h"

void Agent4::Start() {
  if (ButtonExtended* c = SceneRefs::Need(car, *this, "car")) c->onPress().addListener([this] { CarTapped(); }, this);
  TriggerEmitter* n = SceneRefs::Need(nine, *this, "nine");
  engine::GameObject* placed = SceneRefs::Need(nineSnapped, *this, "nineSnapped");
  if (n && placed) StoryDrops::SnapOnto(*this, *n, "nineTrig", *placed, [this] { WinCheck(); });
  Pulse();
}

void Agent4::Update() {
  if (!slide) return;
  const float step = slideSpeed * context().time().deltaTime;
  for (const engine::Handle<engine::GameObject>& h : items) {
    engine::GameObject* piece = h.get();
    if (!piece) continue;
    engine::Vec2 p = piece->transform().anchoredPosition();
    p.x -= step;
    // The offset is added, not assigned, so the overshoot is kept and the gaps stay even: with an
    // offset of 1000, an item at 2 moving 5 goes to -3 and then to 997. One addition is enough as
    // long as a step is shorter than the offset.
    if (p.x < 0) p.x += resOffset;
    piece->transform().setAnchoredPosition(p);
  }
}

void Agent4::Pulse() {
  ButtonExtended* c = car.get();
  if (!c) return;
  // The pulse never ends by itself; the car serves as its id so that CarTapped can find and kill
  // it.
  engine::tween::scaleY(c->transform(), kPulseScale, kPulseSeconds)
      .setEase(engine::tween::Ease::OutQuad)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setId(c);
}

void Agent4::CarTapped() {
  ButtonExtended* c = car.get();
  TriggerEmitter* n = nine.get();
  if (!c) return;
  auto* drag = n ? n->gameObject().getComponent<DraggableItem>() : nullptr;
  // The flag still holds the old state until the last line of the method, so true here means the
  // row is being stopped.
  if (slide) {
    if (engine::AudioSource* a = carAudio.get()) a->stop();
    engine::tween::TweenSystem::of(context()).kill(c, true);
    // The pulse can be caught at any height, so the scale is set back explicitly.
    c->transform().setLocalScale({1, 1, 1});
    if (drag) drag->Enable();
    // A nine placed outside the view is not lost: the player can start the row again, and the
    // check is repeated at the next stop.
    WinCheck();
  } else {
    if (engine::AudioSource* a = carAudio.get()) a->play();
    if (drag) drag->Disable();
    Pulse();
  }
  slide = !slide;
}

void Agent4::WinCheck() {
  engine::GameObject* placed = nineSnapped.get();
  if (!placed || !placed->activeSelf()) return;
  const float x = placed->transform().anchoredPosition().x;
  // The lower limit is excluded and the upper one included, so a nine exactly at kViewFrom does
  // not win, but one at kViewTo does.
  if (x <= kViewFrom || x > kViewTo) return;
  Win();
  // Further taps are blocked so that the row cannot be started again after the win.
  if (ButtonExtended* c = car.get()) c->interactable = false;
}

void register_agent4(engine::TypeRegistry& r) {
  r.type<Agent4>("Agent4")
      .base<LevelBase>()
      .field("carAudio", &Agent4::carAudio)
      .field("resOffset", &Agent4::resOffset)
      .field("slide", &Agent4::slide)
      .field("slideSpeed", &Agent4::slideSpeed)
      .field("mask", &Agent4::mask)
      .field("items", &Agent4::items)
      .field("nine", &Agent4::nine)
      .field("nineSnapped", &Agent4::nineSnapped)
      .field("car", &Agent4::car);
}
