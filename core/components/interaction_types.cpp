/*
 * Describes the dragging, picking, contact and button components to the type registry, pairing
 * outside names with C++ members. Most members are given as plain pointers. Two cases need an
 * adapter: a sound is held as a shared clip but exchanged as a clip reference, through refOf and
 * clipOf, and a handler that takes pointer event data is wrapped so that it can be called without
 * any.
 */
#include "core/components/interaction_types.h"

#include <memory>
#include <string>

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/button_trigger.h"
#include "core/components/draggable_item.h"
#include "core/components/draggable_item_resetter.h"
#include "core/components/draggable_trigger.h"
#include "core/components/explosion_fx.h"
#include "core/components/trigger_emitter.h"
#include "core/components/trigger_event_system.h"
#include "engine/audio/audio_system.h"
#include "engine/reflect/asset_ref.h"
#include "engine/reflect/type_registry.h"

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A null clip gives a reference with an empty name, which clipOf turns back into null, so having
// no sound survives a round trip.
engine::AudioClipRef refOf(const Clip& c) { return engine::AudioClipRef{c ? c->name() : std::string()}; }
// The owner is needed only to reach the audio system of its context, so clips are looked up in the
// context the component lives in and not in a global one.
Clip clipOf(engine::Component& owner, const engine::AudioClipRef& ref) {
  return ref.empty() ? nullptr : engine::AudioSystem::of(owner.context()).clip(ref.name);
}

}  // namespace

void registerInteractionTypes(engine::TypeRegistry& r) {
  // The enumerations are described ahead of DraggableItem, whose dragType and autoResetSpace are
  // such choices. A new enumerator needs its own value line to have a name.
  r.enumeration<DraggableItem::DragType>("DragType")
      .value("Horizontal", DraggableItem::DragType::Horizontal)
      .value("Vertical", DraggableItem::DragType::Vertical)
      .value("Both", DraggableItem::DragType::Both);
  r.enumeration<DraggableItem::Space>("Space")
      .value("World", DraggableItem::Space::World)
      .value("Local", DraggableItem::Space::Local);

  // autoResetSound is a property because its type, a shared clip, differs from the reference that
  // is read and written. HandlePointerUp is wrapped to pass null event data, so code behind it
  // must accept null. Enable, Disable and ResetPosition are bound directly.
  r.type<DraggableItem>("DraggableItem")
      .base<engine::EventTrigger>()
      .field("DragStartedEvent", &DraggableItem::DragStartedEvent)
      .field("DragEndedEvent", &DraggableItem::DragEndedEvent)
      .field("dragType", &DraggableItem::dragType)
      .field("constrainPosition", &DraggableItem::constrainPosition)
      .field("constaintsRect", &DraggableItem::constaintsRect)
      .field("constrantsRect2", &DraggableItem::constrantsRect2)
      .field("dragging", &DraggableItem::dragging)
      .field("useRb2d", &DraggableItem::useRb2d)
      .field("canvasScreenSpace", &DraggableItem::canvasScreenSpace)
      .field("supportMultiTouch", &DraggableItem::supportMultiTouch)
      .field("autoResetPosOnRelease", &DraggableItem::autoResetPosOnRelease)
      .field("autoResetSpace", &DraggableItem::autoResetSpace)
      .field("autoResetDur", &DraggableItem::autoResetDur)
      .property(
          "autoResetSound", [](const DraggableItem& d) { return refOf(d.autoResetSound); },
          [](DraggableItem& d, const engine::AudioClipRef& c) { d.autoResetSound = clipOf(d, c); })
      .field("moveFrontOnDrag", &DraggableItem::moveFrontOnDrag)
      .field("rb", &DraggableItem::rb)
      .field("startPos", &DraggableItem::startPos)
      .field("offset", &DraggableItem::offset)
      .field("pointerId", &DraggableItem::pointerId)
      .field("canvas", &DraggableItem::canvas)
      .field("customTarget", &DraggableItem::customTarget)
      .method("Enable", &DraggableItem::Enable)
      .method("Disable", &DraggableItem::Disable)
      .method("ResetPosition", &DraggableItem::ResetPosition)
      .method("HandlePointerUp", [](DraggableItem& d) { d.HandlePointerUp(nullptr); });

  // pos is filled again by Start from where the items then stand, so a loaded list does not last;
  // items must be in place before Start, which attaches the listeners. resetSound goes through the
  // same pair of converters as autoResetSound.
  r.type<DraggableItemResetter>("DraggableItemResetter")
      .property(
          "resetSound", [](const DraggableItemResetter& d) { return refOf(d.resetSound); },
          [](DraggableItemResetter& d, const engine::AudioClipRef& c) { d.resetSound = clipOf(d, c); })
      .field("dur", &DraggableItemResetter::dur)
      .field("items", &DraggableItemResetter::items)
      .field("pos", &DraggableItemResetter::pos);

  // Both fields are bound directly, without converters.
  r.type<TriggerEventSystem>("TriggerEventSystem")
      .field("mainCam", &TriggerEventSystem::mainCam)
      .field("lastItem", &TriggerEventSystem::lastItem);

  // Start replaces cam with the main camera, and a press that finds a camera replaces offset, so
  // neither is a lasting setting.
  r.type<DraggableTrigger>("DraggableTrigger")
      .field("DragStartedEvent", &DraggableTrigger::DragStartedEvent)
      .field("DragEndedEvent", &DraggableTrigger::DragEndedEvent)
      .field("cam", &DraggableTrigger::cam)
      .field("offset", &DraggableTrigger::offset);

  // Trigger contacts and solid collisions have separate enter, stay and exit events, so a listener
  // must be attached to the right family.
  r.type<TriggerEmitter>("TriggerEmitter")
      .field("OnTriggerEnter2d", &TriggerEmitter::OnTriggerEnter2d)
      .field("OnTriggerStay2d", &TriggerEmitter::OnTriggerStay2d)
      .field("OnTriggerExit2d", &TriggerEmitter::OnTriggerExit2d)
      .field("OnCollisionEnter2d", &TriggerEmitter::OnCollisionEnter2d)
      .field("OnCollisionStay2d", &TriggerEmitter::OnCollisionStay2d)
      .field("OnCollisionExit2d", &TriggerEmitter::OnCollisionExit2d);

  // The method strings begin with an underscore that the C++ names lack; callers by name must use
  // the string.
  r.type<AnimationEventEmitter>("AnimationEventEmitter")
      .field("OnAnimationEnd", &AnimationEventEmitter::OnAnimationEnd)
      .field("OnAnimationEvent", &AnimationEventEmitter::OnAnimationEvent)
      .method("_AnimationEnded", &AnimationEventEmitter::AnimationEnded)
      .method("_AnimationEvent", &AnimationEventEmitter::AnimationEvent);

  // The same string is also given to the animation bindings in
  // ExplosionFX::registerAnimationEvents. The two registrations are separate, so a rename has to
  // be made in both.
  r.type<ExplosionFX>("ExplosionFX")
      .field("OnExploded", &ExplosionFX::OnExploded)
      .method("_InternalExploded", &ExplosionFX::InternalExploded);

  // The extended press and release events stand beside the plain ones under their own names.
  // OnPointerUp is wrapped like HandlePointerUp above, so a release can be triggered by name with
  // null event data.
  r.type<ButtonExtended>("ButtonExtended")
      .field("interactable", &ButtonExtended::interactable)
      .field("onPress", &ButtonExtended::onPress)
      .field("onRelease", &ButtonExtended::onRelease)
      .field("onEnter", &ButtonExtended::onEnter)
      .field("onExit", &ButtonExtended::onExit)
      .field("onPressExtended", &ButtonExtended::onPressExtended)
      .field("onReleaseExtended", &ButtonExtended::onReleaseExtended)
      .method("OnPointerUp", [](ButtonExtended& b) { b.OnPointerUp(nullptr); });

  // Unlike ButtonExtended, this type has no extended events and no method to call by name.
  r.type<ButtonTrigger>("ButtonTrigger")
      .field("interactable", &ButtonTrigger::interactable)
      .field("onPress", &ButtonTrigger::onPress)
      .field("onEnter", &ButtonTrigger::onEnter)
      .field("onRelease", &ButtonTrigger::onRelease)
      .field("onExit", &ButtonTrigger::onExit);
}
