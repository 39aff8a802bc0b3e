/*
 * Wires three props to handlers that share two flags, isGuySleeping and isSofaWet. A press on the
 * remote starts a walk animation, and the scene's animations call back into CloseTV, PlayPantAudio
 * and AnimEnded as it plays. Water counts only while the man is up, and AnimEnded reads isSofaWet
 * to choose between sleeping again and walking to the other side. The key at the door is what wins
 * the level, and its handler does not look at either flag.
 */
#include "levels/stories/tom/tom7.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Tom7::Start() {
  anim = getComponent<engine::Animator>();
  ButtonExtended* r = SceneRefs::Need(remote, *this, "remote");
  TriggerEmitter* w = SceneRefs::Need(water, *this, "water");
  TriggerEmitter* k = SceneRefs::Need(key, *this, "key");
  if (r) r->onPress().addListener([this] { OnRemote(); }, this);
  if (w) {
    // Kept so the water can go back to its starting place after it has been poured.
    waterPos = w->transform().anchoredPosition();
    // Stay rather than enter: water already held over the sofa while the man sleeps is ignored,
    // yet still counts once he gets up.
    w->OnTriggerStay2d.addListener([this](engine::Collider2D& other) { OnWater(other); }, this);
  }
  if (k) {
    k->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnKey(other); }, this);
    if (auto* d = k->gameObject().getComponent<DraggableItem>())
      d->DragStartedEvent.addListener(
          [this] {
            TriggerEmitter* piece = key.get();
            if (!piece) return;
            // Moves the key under this object as its last child, so its order among siblings no
            // longer depends on where it started.
            piece->transform().setParent(&transform());
            piece->transform().setAsLastSibling();
          },
          this);
  }
  Snore(true);
}

void Tom7::Snore(bool on) {
  engine::AudioSource* s = snoreAS.get();
  if (!s) return;
  if (on)
    s->play();
  else
    s->stop();
}

// Turning interactable off blocks a second press during the walk. Only the dry branch of AnimEnded
// turns it on again, so after the sofa is wet the remote stays off.
void Tom7::OnRemote() {
  ButtonExtended* r = remote.get();
  if (!r) return;
  r->interactable = false;
  if (engine::GameObject* screen = tv.get()) screen->setActive(true);
  StorySound::Play(*this, tvOnAudio);
  if (engine::Animator* a = anim.get()) a->play("walkToTV");
  Snore(false);
  isGuySleeping = false;
  ExtensionMethods::WaitAndDo(this, kSlideAfter, [this] { StorySound::Play(*this, slideAudio); });
}

void Tom7::CloseTV() {
  if (engine::GameObject* screen = tv.get()) screen->setActive(false);
  StorySound::Play(*this, tvOffAudio);
  ExtensionMethods::WaitAndDo(this, kSlideAfter, [this] { StorySound::Play(*this, slideAudio); });
}

// On a wet sofa the delays are chained: the walk to the other side starts 0.5 seconds after this
// call and the slide sound plays at 1 second. The snoring does not resume and isGuySleeping stays
// false. On a dry sofa everything returns to the state before the press, so the remote can be
// tried again.
void Tom7::AnimEnded() {
  if (isSofaWet) {
    ExtensionMethods::WaitAndDo(this, kOtherSideAfter, [this] {
      if (engine::Animator* a = anim.get()) a->play("walkToOtherSide");
      ExtensionMethods::WaitAndDo(this, kSlideAfter, [this] { StorySound::Play(*this, slideAudio); });
    });
    return;
  }
  Snore(true);
  isGuySleeping = true;
  if (ButtonExtended* r = remote.get()) r->interactable = true;
}

void Tom7::PlayPantAudio() { StorySound::Play(*this, pantsAudio); }

void Tom7::OnWater(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "sofaTrigger") || isGuySleeping) return;
  TriggerEmitter* w = water.get();
  if (!w) return;
  // The object is shown again when the pouring ends, but nothing here re-enables its drag or its
  // emitter.
  w->gameObject().setActive(false);
  if (auto* d = w->gameObject().getComponent<DraggableItem>()) d->Disable();
  w->setEnabled(false);
  // Set before the pouring animation, so an AnimEnded that comes while the water still falls
  // already sees a wet sofa.
  isSofaWet = true;
  StorySound::Play(*this, pourAudio);
  AnimationEventEmitter* pour = waterFalling.get();
  if (!pour) return;
  pour->gameObject().setActive(true);
  pour->OnAnimationEnd.addListener(
      [this] {
        // The handle is read again because the animation ends later, when the water may be gone.
        TriggerEmitter* back = water.get();
        if (!back) return;
        back->transform().setAnchoredPosition(waterPos);
        back->gameObject().setActive(true);
      },
      this);
}

// Hiding the key takes it out of play, and the door, Tom's face and the win follow in the same
// call. A missing door picture or face skips only that step; the win is still reported.
void Tom7::OnKey(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "doorTrigger")) return;
  TriggerEmitter* k = key.get();
  if (!k) return;
  k->gameObject().setActive(false);
  StorySound::Play(*this, openDoorAudio);
  if (doorClosed.get() && doorOpen.get()) ExtensionMethods::ReplaceWith(*doorClosed.get(), *doorOpen.get());
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  GameManager::WinGame(transform(), kWinAfter);
}

// The strings are the names by which scenes and animations reach these members, so renaming one
// here means renaming it there too.
void register_tom7(engine::TypeRegistry& r) {
  r.type<Tom7>("Tom7")
      .field("tvOnAudio", &Tom7::tvOnAudio)
      .field("tvOffAudio", &Tom7::tvOffAudio)
      .field("snoreAS", &Tom7::snoreAS)
      .field("slideAudio", &Tom7::slideAudio)
      .field("pourAudio", &Tom7::pourAudio)
      .field("pantsAudio", &Tom7::pantsAudio)
      .field("openDoorAudio", &Tom7::openDoorAudio)
      .field("remote", &Tom7::remote)
      .field("key", &Tom7::key)
      .field("water", &Tom7::water)
      .field("waterFalling", &Tom7::waterFalling)
      .field("doorClosed", &Tom7::doorClosed)
      .field("doorOpen", &Tom7::doorOpen)
      .field("tv", &Tom7::tv)
      .field("tomFace", &Tom7::tomFace)
      .field("tomHappySprite", &Tom7::tomHappySprite)
      .method("AnimEnded", &Tom7::AnimEnded)
      .method("CloseTV", &Tom7::CloseTV)
      .method("PlayPantAudio", &Tom7::PlayPantAudio);
}
