/*
 * Turns two drops and one tap into an outcome. Start ties each item to the picture it fills and to
 * the rival picture of the same slot, so that Dropped can fill a slot and shut the other choice
 * out. The pictures' enabled state is the record of what was placed. Go reads it on the first tap
 * on Mary and picks the animation, which then calls the registered methods to play sounds and to
 * win or restart.
 */
#include "levels/stories/captain_mary/captain_mary18.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary18::Start() {
  if (ButtonExtended* m = SceneRefs::Need(mary, *this, "mary"))
    ExtensionMethods::AddListenerOnce(m->onPress(), [this] { Go(); });
  struct Drop {
    engine::Handle<TriggerEmitter> item;
    engine::Handle<engine::Image> place, rival;
  };
  // The rows mirror each other: the place of corr1 is the rival of wrong4 and the other way round,
  // so whichever lands first blocks the other.
  const Drop drops[] = {{corr1, corr1Snapped, wrong4Snapped},
                        {corr2, corr2Snapped, wrong3Snapped},
                        {wrong3, wrong3Snapped, corr2Snapped},
                        {wrong4, wrong4Snapped, corr1Snapped}};
  for (const Drop& d : drops) {
    TriggerEmitter* item = SceneRefs::Need(d.item, *this, "items");
    // A row with a missing part is skipped, and the other rows still get their listeners.
    if (!item || !d.place || !d.rival) continue;
    // The listener outlives this array, so it takes the handles by value and looks them up again
    // on each touch.
    const Drop copy = d;
    item->OnTriggerEnter2d.addListener([this, copy](engine::Collider2D& c) {
      TriggerEmitter* i = copy.item.get();
      engine::Image* p = copy.place.get();
      engine::Image* o = copy.rival.get();
      if (i && p && o) Dropped(*i, c, *p, *o);
    }, this);
  }
}

void CaptainMary18::Dropped(TriggerEmitter& item, engine::Collider2D& other, engine::Image& place,
                            engine::Image& rival) {
  // The item has to touch its own picture's object; a touch with anything else, the other slot
  // included, changes nothing.
  if (&other.gameObject() != &place.gameObject()) return;
  item.gameObject().setActive(false);
  AudioManager::PlaySnap();
  place.setEnabled(true);
  // The slot is taken for good.
  rival.gameObject().setActive(false);
}

void CaptainMary18::Go() {
  // Dragging ends before the slots are read, so the choice can't change under the animation.
  for (DraggableItem* d : SceneRefs::NeedAll(items, *this, "items"))
    if (d) d->setEnabled(false);
  engine::Animator* a = SceneRefs::Need(anim, *this, "anim");
  if (!a) return;
  a->setEnabled(true);
  // A slot counts as right when its correct picture is enabled. Only corr1 placed gives "lose2";
  // only corr2, or a tap with both slots empty, gives "lose1".
  const bool first = corr1Snapped && corr1Snapped->enabled();
  const bool second = corr2Snapped && corr2Snapped->enabled();
  a->play(first && second ? "win" : first ? "lose2" : "lose1");
  StorySound::Own(*this, true);
}

// Hands back with false what Go took with true; PlayFallAudio does the same.
void CaptainMary18::PlayDisappearAudio() {
  StorySound::Play(*this, disappearAudio);
  StorySound::Own(*this, false);
}

void CaptainMary18::PlayFallAudio() {
  StorySound::Play(*this, falAudio);
  StorySound::Own(*this, false);
}

void CaptainMary18::WinGame() { Win(nullptr, 1.5f); }

void CaptainMary18::ResetGame() { Res(0); }

// Animation events find the four methods by these strings, so a renamed method must keep its
// string or the animations must change too.
void register_captain_mary18(engine::TypeRegistry& r) {
  r.type<CaptainMary18>("CaptainMary18")
      .base<LevelBase>()
      .field("disappearAudio", &CaptainMary18::disappearAudio)
      .field("falAudio", &CaptainMary18::falAudio)
      .field("mary", &CaptainMary18::mary)
      .field("anim", &CaptainMary18::anim)
      .field("corr1", &CaptainMary18::corr1)
      .field("corr2", &CaptainMary18::corr2)
      .field("wrong3", &CaptainMary18::wrong3)
      .field("wrong4", &CaptainMary18::wrong4)
      .field("corr1Snapped", &CaptainMary18::corr1Snapped)
      .field("corr2Snapped", &CaptainMary18::corr2Snapped)
      .field("wrong3Snapped", &CaptainMary18::wrong3Snapped)
      .field("wrong4Snapped", &CaptainMary18::wrong4Snapped)
      .field("items", &CaptainMary18::items)
      .method("PlayDisappearAudio", &CaptainMary18::PlayDisappearAudio)
      .method("PlayFallAudio", &CaptainMary18::PlayFallAudio)
      .method("WinGame", &CaptainMary18::WinGame)
      .method("ResetGame", &CaptainMary18::ResetGame);
}
