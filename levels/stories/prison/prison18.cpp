/*
 * Runs a door cycle in which the second button starts Open, a timer calls Close, and Close picks
 * one of two endings. The flag isDoorOpen is the window in which the muscle's trigger listener
 * accepts a touch, and the active state of the first muslce2 object tells Close whether that touch
 * happened. The plain ending gives the button back for another cycle; the other one calls Win and
 * leaves the button off.
 */
#include "levels/stories/prison/prison18.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison18::Start() {
  // The shut position is taken before any tween moves the door, because Close needs it to bring
  // the door back.
  if (engine::GameObject* d = SceneRefs::Need(door, *this, "door")) doorPos = d->transform().anchoredPosition();
  if (ButtonExtended* first = SceneRefs::Need(btn1, *this, "btn1"))
    first->onPress().addListener(
        [this] {
          StorySound::Play(*this, btn1Audio);
          if (ButtonExtended* a = btn1.get(); a && btn2) ExtensionMethods::ReplaceWith(a->gameObject(), btn2->gameObject());
        },
        this);
  if (ButtonExtended* second = SceneRefs::Need(btn2, *this, "btn2"))
    second->onPress().addListener([this] { Open(); }, this);
  if (TriggerEmitter* m = SceneRefs::Need(muscle, *this, "muscle"))
    m->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // Contacts before the door has fully opened or after Close has begun are ignored,
          // whatever the dragged object is touching.
          if (!isDoorOpen || !StoryNames::Is(other, "trig")) return;
          AudioManager::PlaySnap();
          if (TriggerEmitter* strong = muscle.get()) strong->gameObject().setActive(false);
          for (const auto& h : muslce2)
            if (engine::GameObject* g = h.get()) g->setActive(true);
        },
        this);
}

void Prison18::Open() {
  ButtonExtended* b = btn2.get();
  engine::GameObject* d = door.get();
  engine::GameObject* open = SceneRefs::Need(doorTarget, *this, "doorTarget");
  // All references are checked before the first effect, so a missing one leaves the button usable
  // and the door still.
  if (!b || !d || !open) return;
  StorySound::Play(*this, btn2Audio);
  // With the button off, a second press can't start another slide and timer over the running ones.
  b->interactable = false;
  StorySound::Play(*this, doorOpenAudio, kOpenDelay);
  tw::anchorPos(d->transform(), open->transform().anchoredPosition(), kSlideSeconds)
      .setDelay(kOpenDelay)
      .setEase(tw::Ease::Linear)
      .onComplete([this] {
        // The flag is set when the slide ends and not when it starts, so the full 1.5 s are left
        // for the drag.
        isDoorOpen = true;
        ExtensionMethods::WaitAndDo(this, kOpenFor, [this] { Close(); });
      });
}

void Prison18::Close() {
  // The flag drops before the choice below, so a contact during the closing slide can no longer
  // change the outcome.
  isDoorOpen = false;
  StorySound::Play(*this, doorCloseAudio);
  engine::GameObject* d = door.get();
  if (!d) return;
  // The first object stands for the whole list, since the trigger listener turns them all on
  // together. An empty list counts as nobody in the doorway.
  engine::GameObject* strong = muslce2.empty() ? nullptr : muslce2.front().get();
  if (!strong || !strong->activeSelf()) {
    tw::anchorPos(d->transform(), doorPos, kSlideSeconds).setEase(tw::Ease::Linear).onComplete([this] {
      if (ButtonExtended* b = btn2.get()) b->interactable = true;
    });
    return;
  }
  engine::GameObject* stuck = SceneRefs::Need(doorTarget2, *this, "doorTarget2");
  if (!stuck) return;
  tw::anchorPos(d->transform(), stuck->transform().anchoredPosition(), kStuckSeconds)
      .setEase(tw::Ease::Linear)
      .onComplete([this] {
        if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
        StorySound::Play(*this, moveAudio);
        // Figures and targets are paired by index up to the shorter list, and a pair with a
        // missing half is skipped.
        for (size_t i = 0; i < guys.size() && i < guysTargets.size(); ++i)
          if (engine::GameObject* g = guys[i].get())
            if (engine::GameObject* to = guysTargets[i].get())
              tw::anchorPos(g->transform(), to->transform().anchoredPosition(), kWalkSeconds).setEase(tw::Ease::Linear);
        // Win is called as the walks start, without waiting for their 1 s to pass.
        Win();
      });
}

void register_prison18(engine::TypeRegistry& r) {
  r.type<Prison18>("Prison18")
      .base<LevelBase>()
      .field("moveAudio", &Prison18::moveAudio)
      .field("btn2Audio", &Prison18::btn2Audio)
      .field("btn1Audio", &Prison18::btn1Audio)
      .field("doorCloseAudio", &Prison18::doorCloseAudio)
      .field("doorOpenAudio", &Prison18::doorOpenAudio)
      .field("btn1", &Prison18::btn1)
      .field("btn2", &Prison18::btn2)
      .field("door", &Prison18::door)
      .field("doorTarget", &Prison18::doorTarget)
      .field("doorTarget2", &Prison18::doorTarget2)
      .field("muscle", &Prison18::muscle)
      .field("muslce2", &Prison18::muslce2)
      .field("face1", &Prison18::face1)
      .field("face2", &Prison18::face2)
      .field("guys", &Prison18::guys)
      .field("guysTargets", &Prison18::guysTargets)
      .field("isDoorOpen", &Prison18::isDoorOpen);
}
