/*
 * Reveals a hidden target and then counts two blows on it, without a counter. The xRay trigger
 * sets isSeen, and until then HammerEnter ignores the hammer. An accepted hit swaps the draggable
 * hammer for the animated hammerHitting object, whose end event leads to BlowEnded, which swaps
 * them back and advances the cracks. How far the wall is broken is read from whether crack1 is
 * active.
 */
#include "levels/stories/agent/agent17.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent17::Start() {
  // There is no exit listener to match, so isSeen stays true once the x-ray has met the target and
  // the hammer may come at any later time.
  if (TriggerEmitter* x = SceneRefs::Need(xRay, *this, "xRay"))
    x->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "xraybombtrig")) isSeen = true;
        },
        this);
  if (TriggerEmitter* h = SceneRefs::Need(hammer, *this, "hammer")) {
    // Remembered before any drag, so that HammerEnter can put the hammer back at its starting
    // place.
    hammerPOs = h->transform().anchoredPosition();
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { HammerEnter(c); }, this);
  }
}

void Agent17::LateUpdate() {
  engine::GameObject* picture = bombXray.get();
  engine::GameObject* at = bombXrayPos.get();
  // World positions are used, so the two objects need not share a parent for the picture to sit
  // exactly on the point.
  if (picture && at) picture->transform().setPosition(at->transform().position());
}

void Agent17::HammerEnter(engine::Collider2D& other) {
  if (!isSeen || !StoryNames::Is(other, "xraybombtrig")) return;
  TriggerEmitter* h = hammer.get();
  AnimationEventEmitter* blow = SceneRefs::Need(hammerHitting, *this, "hammerHitting");
  if (!h || !blow) return;
  // The drag is ended before the position is reset; in the other order a drag still running could
  // pull the hammer away from hammerPOs again.
  if (auto* drag = h->gameObject().getComponent<DraggableItem>()) drag->Disable();
  h->transform().setAnchoredPosition(hammerPOs);
  ExtensionMethods::ReplaceWith(h->gameObject(), blow->gameObject());
  if (auto* animator = blow->gameObject().getComponent<engine::Animator>()) animator->play("anim");
  // Registered anew for each blow and for one call only; a lasting listener would pile up, and the
  // second blow would run BlowEnded twice.
  ExtensionMethods::AddListenerOnce(blow->OnAnimationEnd, [this] { BlowEnded(); });
}

void Agent17::BlowEnded() {
  TriggerEmitter* h = hammer.get();
  AnimationEventEmitter* blow = hammerHitting.get();
  if (!h || !blow) return;
  ExtensionMethods::ReplaceWith(blow->gameObject(), h->gameObject());
  auto* drag = h->gameObject().getComponent<DraggableItem>();
  if (drag) drag->Enable();
  engine::GameObject* first = crack1.get();
  // The first blow finds crack1 inactive and shows it. The second finds it active, replaces it
  // with crack2 and wins, and the drag enabled just above is switched off again so that no third
  // blow can follow.
  if (first && first->activeSelf()) {
    StorySound::Play(*this, hit2Audio);
    if (engine::GameObject* second = crack2.get()) ExtensionMethods::ReplaceWith(*first, *second);
    if (drag) drag->Disable();
    Win();
  } else {
    StorySound::Play(*this, hit1Audio);
    if (first) first->setActive(true);
  }
}

void register_agent17(engine::TypeRegistry& r) {
  r.type<Agent17>("Agent17")
      .base<LevelBase>()
      .field("hit2Audio", &Agent17::hit2Audio)
      .field("hit1Audio", &Agent17::hit1Audio)
      .field("bombXray", &Agent17::bombXray)
      .field("bombXrayPos", &Agent17::bombXrayPos)
      .field("isSeen", &Agent17::isSeen)
      .field("xRay", &Agent17::xRay)
      .field("hammer", &Agent17::hammer)
      .field("crack1", &Agent17::crack1)
      .field("crack2", &Agent17::crack2)
      .field("hammerHitting", &Agent17::hammerHitting)
      .field("hammerPOs", &Agent17::hammerPOs);
}
