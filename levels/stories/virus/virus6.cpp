/*
 * Links a button, a box and a spray through events. The button swaps the doors and shows the box;
 * the box's trigger then sends its contacts to BoxMet, where the spray starts the cleaning
 * animation and the man ends the level. Cleaned, called at the animation's end, sets isClean, and
 * that flag alone decides between winning and failing.
 */
#include "levels/stories/virus/virus6.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Does nothing for an object without a DraggableItem.
void SetDrag(engine::GameObject& g, bool on) {
  auto* drag = g.getComponent<DraggableItem>();
  if (!drag) return;
  if (on)
    drag->Enable();
  else
    drag->Disable();
}
}  // namespace

void Virus6::Start() {
  // Recorded before the spray is dragged, as Cleaned returns it here.
  if (engine::GameObject* s = SceneRefs::Need(spray, *this, "spray")) sprayPos = s->transform().anchoredPosition();
  // A one-time listener, so a second press does not repeat the door swap.
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) ExtensionMethods::AddListenerOnce(b->onPress(), this, &Virus6::Opened);
  if (TriggerEmitter* b = SceneRefs::Need(box, *this, "box"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BoxMet(c); }, this);
}

void Virus6::Opened() {
  StorySound::Play(*this, doorAudio);
  engine::GameObject* shut = SceneRefs::Need(door, *this, "door");
  engine::GameObject* open = SceneRefs::Need(doorOpen, *this, "doorOpen");
  if (shut && open) ExtensionMethods::ReplaceWith(*shut, *open);
  if (TriggerEmitter* b = box.get()) b->gameObject().setActive(true);
}

void Virus6::BoxMet(engine::Collider2D& other) {
  TriggerEmitter* b = box.get();
  if (!b) return;
  if (StoryNames::Is(other, "guy")) {
    // The box is fixed first, so it cannot be pulled away once the outcome is settled.
    SetDrag(b->gameObject(), false);
    if (isClean)
      GameManager::WinGame(transform(), 0);
    else
      Fail();
    return;
  }
  if (!StoryNames::Is(other, "spray")) return;
  // The box holds still while it is being cleaned; Cleaned makes it draggable again.
  SetDrag(b->gameObject(), false);
  // Used once: the spray comes back, but touches and moves no more.
  other.setEnabled(false);
  if (engine::GameObject* s = spray.get()) {
    s->setActive(false);
    SetDrag(*s, false);
  }
  auto* emitter = b->gameObject().getComponent<AnimationEventEmitter>();
  auto* animator = b->gameObject().getComponent<engine::Animator>();
  if (!emitter || !animator) {
    engine::logError("Virus6: the box has no cleaning animation");
    return;
  }
  // The listener goes on before the animator starts, so the end of the animation cannot be missed.
  ExtensionMethods::AddListenerOnce(emitter->OnAnimationEnd, this, &Virus6::Cleaned);
  animator->setEnabled(true);
}

void Virus6::Cleaned() {
  if (TriggerEmitter* b = box.get()) SetDrag(b->gameObject(), true);
  isClean = true;
  if (engine::GameObject* s = spray.get()) {
    s->transform().setAnchoredPosition(sprayPos);
    s->setActive(true);
  }
}

void Virus6::Fail() { StoryEnd::Reload(resetted, gameObject()); }

// sprayPos, isClean and resetted are play state and are not offered to a scene.
void register_virus6(engine::TypeRegistry& r) {
  r.type<Virus6>("Virus6")
      .field("doorAudio", &Virus6::doorAudio)
      .field("btn", &Virus6::btn)
      .field("door", &Virus6::door)
      .field("doorOpen", &Virus6::doorOpen)
      .field("box", &Virus6::box)
      .field("spray", &Virus6::spray);
}
