/*
 * Tracks three independent goals as flags and wins when the last one is set. Start hooks a handler
 * to each piece; OnHat, OnJacket and OnBucket set their flag and then call CheckWin, so any order
 * works. Two goals have a step before them: OnMouse frees the hat for dragging, and OnBag brings
 * out the jacket.
 */
#include "levels/stories/tom/tom11.h"

#include "core/audio_manager/audio_manager.h"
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
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom11::Start() {
  TriggerEmitter* m = SceneRefs::Need(mice, *this, "mice");
  TriggerEmitter* h = SceneRefs::Need(hat, *this, "hat");
  TriggerEmitter* j = SceneRefs::Need(jacket, *this, "jacket");
  TriggerEmitter* b = SceneRefs::Need(bucket, *this, "bucket");
  ButtonExtended* bag = SceneRefs::Need(bagClosed, *this, "bagClosed");
  if (m) m->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnMouse(other); }, this);
  if (h) h->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnHat(other); }, this);
  // The collider is dropped here, so whatever the jacket's trigger meets puts it on, unlike the
  // other pieces, which check a name.
  if (j) j->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { OnJacket(); }, this);
  if (b) {
    // Remembered before any drag, because OnBucket puts the bucket back at this place.
    bucketStartPos = b->transform().anchoredPosition();
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBucket(other); }, this);
  }
  if (bag) bag->onPress().addListener([this] { OnBag(); }, this);
}

void Tom11::OnMouse(engine::Collider2D& other) {
  TriggerEmitter* m = mice.get();
  if (!m || !StoryNames::Is(other, "miceTrig")) return;
  m->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(mice)) d->Disable();
  if (engine::GameObject* mouth = womanShockedMouth.get()) mouth->setActive(true);
  StorySound::Play(*this, screamAudio);
  TriggerEmitter* h = hat.get();
  if (!h) return;
  // The rise is relative: a hat at y = 100 ends at 180 after 0.75 seconds. Dragging is enabled
  // only on completion, so the player's drag and the tween do not both move the hat. The hat is
  // looked up again then, as it may have gone.
  engine::tween::anchorPosY(h->transform(), kHatRise, kHatRiseSeconds).setRelative().onComplete([this] {
    if (DraggableItem* d = TomPieces::DragOf(hat)) d->Enable();
  });
}

void Tom11::OnHat(engine::Collider2D& other) {
  TriggerEmitter* h = hat.get();
  // The jacket need not be on yet; the hat is accepted on this trigger either way.
  if (!h || !StoryNames::Is(other, "jacketTrig")) return;
  if (engine::GameObject* worn = hatOnCat.get()) ExtensionMethods::ReplaceWith(h->gameObject(), *worn);
  AudioManager::PlaySnap();
  isHatOn = true;
  CheckWin();
}

// Each object is handled on its own, so a missing open bag or shirt does not keep the jacket from
// appearing.
void Tom11::OnBag() {
  ButtonExtended* bag = bagClosed.get();
  if (!bag) return;
  StorySound::Play(*this, openLuggageAudio);
  if (engine::GameObject* open = bagOpen.get()) ExtensionMethods::ReplaceWith(bag->gameObject(), *open);
  if (engine::GameObject* t = tshirt.get()) t->setActive(true);
  if (TriggerEmitter* j = jacket.get()) j->gameObject().setActive(true);
}

void Tom11::OnJacket() {
  TriggerEmitter* j = jacket.get();
  if (!j) return;
  j->gameObject().setActive(false);
  isJacketOn = true;
  AudioManager::PlaySnap();
  // Only the picture depends on both cats being there; the flag is already set, so the goal counts
  // without them.
  TomPieces::Swap(catNormal, catWithJacket);
  CheckWin();
}

void Tom11::OnBucket(engine::Collider2D& other) {
  TriggerEmitter* b = bucket.get();
  if (!b || !StoryNames::Is(other, "security")) return;
  b->gameObject().setActive(false);
  // Switched off on the components as well as by hiding the object, because the object is shown
  // again below. The bucket then comes back with its dragging and its emitter still off.
  if (DraggableItem* d = TomPieces::DragOf(bucket)) d->setEnabled(false);
  b->setEnabled(false);
  StorySound::Play(*this, waterPourAudio);
  if (AnimationEventEmitter* guard = security.get()) {
    if (auto* a = guard->gameObject().getComponent<engine::Animator>()) a->play("fall");
    // The bucket returns to its starting place only when the guard's animation reports its end.
    guard->OnAnimationEnd.addListener(
        [this] {
          TriggerEmitter* back = bucket.get();
          if (!back) return;
          back->transform().setAnchoredPosition(bucketStartPos);
          back->gameObject().setActive(true);
        },
        this);
  }
  // Set at once, without waiting for the fall to end, and also when there is no guard to animate.
  isSecurityFall = true;
  CheckWin();
}

void Tom11::CheckWin() {
  // With the hat and jacket on and the guard still up, this does nothing; the bucket's call then
  // finds all three flags true and wins 1.5 seconds later.
  if (isSecurityFall && isHatOn && isJacketOn) GameManager::WinGame(transform(), kWinAfter);
}

void register_tom11(engine::TypeRegistry& r) {
  r.type<Tom11>("Tom11")
      .field("waterPourAudio", &Tom11::waterPourAudio)
      .field("openLuggageAudio", &Tom11::openLuggageAudio)
      .field("screamAudio", &Tom11::screamAudio)
      .field("mice", &Tom11::mice)
      .field("hat", &Tom11::hat)
      .field("hatOnCat", &Tom11::hatOnCat)
      .field("womanShockedMouth", &Tom11::womanShockedMouth)
      .field("bagClosed", &Tom11::bagClosed)
      .field("bagOpen", &Tom11::bagOpen)
      .field("tshirt", &Tom11::tshirt)
      .field("jacket", &Tom11::jacket)
      .field("catNormal", &Tom11::catNormal)
      .field("catWithJacket", &Tom11::catWithJacket)
      .field("bucket", &Tom11::bucket)
      .field("security", &Tom11::security);
}
