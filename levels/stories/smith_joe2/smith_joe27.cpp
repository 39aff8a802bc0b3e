/*
 * Plays a chain reaction that the player starts by opening the lid and dropping the bone. Each
 * step ends in a tween or a wait whose callback starts the next: dog, cat, then the train's last
 * run, which wins. Meanwhile the train loops past on its own until the cat is active. A missing
 * piece stops the chain at its step, and there is no way to lose here.
 */
#include "levels/stories/smith_joe2/smith_joe27.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_drops.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe27::Start() {
  // Saved before the first Pass moves the train, since each run starts by putting it back here.
  if (engine::GameObject* t = SceneRefs::Need(train, *this, "train")) tPos = t->transform().anchoredPosition();
  // Once only, because the lift is relative: a second press would raise the lid another 100.
  if (ButtonExtended* l = SceneRefs::Need(lid, *this, "lid"))
    ExtensionMethods::AddListenerOnce(l->onPress(), [this, l] {
      engine::tween::anchorPosY(l->transform(), 100, 0.5f).setRelative();
      // Set at the press, not when the lid has finished rising, so a bone dropped during that half
      // second already counts.
      lidOpen = true;
      StorySound::Play(*this, kapakAcmaAudio);
    });
  // The listener runs on entering only. A bone already lying in the trigger when the lid opens has
  // to be taken out and dropped again.
  TriggerEmitter* b = SceneRefs::Need(bone, *this, "bone");
  engine::GameObject* placed = SceneRefs::Need(boneSnapped, *this, "boneSnapped");
  if (b && placed)
    b->OnTriggerEnter2d.addListener(
        [this, b, placed](engine::Collider2D& c) {
          // A bone dropped before the lid is open does nothing.
          if (!lidOpen || !StoryNames::Is(c, "boneTrig")) return;
          StoryDrops::Snap(b->gameObject(), *placed);
          // From here the rest runs by itself: 0.5 s wait, 1 s dog, 1 s wait, 0.75 s jump and 1 s
          // wait bring the train's last run 4.25 s after the bone is placed.
          ExtensionMethods::WaitAndDo(this, 0.5f, [this] { DogRuns(); });
        },
        this);
  Pass();
}

// One run of the train, which starts the next from its own end. The jump back to tPos is what
// makes it a loop.
void SmithJoe27::Pass() {
  engine::GameObject* t = train.get();
  if (!t) return;
  t->transform().setAnchoredPosition(tPos);
  trainMoving = true;
  engine::tween::anchorPos(t->transform(), {920, 724}, trainDur1).setEase(curve).onComplete([this] {
    trainMoving = false;
    // It keeps passing until the cat is out.
    engine::Image* c = cat.get();
    // An active cat is the only stop signal. Without a cat in the scene the train goes on passing.
    if (!c || !c->gameObject().activeSelf()) Pass();
  });
}

void SmithJoe27::DogRuns() {
  engine::Image* d = SceneRefs::Need(dog, *this, "dog");
  engine::GameObject* to = SceneRefs::Need(dogTarget, *this, "dogTarget");
  if (!d || !to) return;
  d->setSprite(dog2.name);
  StorySound::Play(*this, havAudio);
  // Has to follow setSprite, since the size is taken from the sprite now shown.
  d->setNativeSize();
  engine::tween::anchorPos(d->transform(), to->transform().anchoredPosition(), 1)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        StorySound::Play(*this, catRunAudio);
        // Besides showing the cat, this ends the train's loop: the pass under way finishes and
        // starts no other.
        if (engine::Image* c = cat.get()) c->gameObject().setActive(true);
        ExtensionMethods::WaitAndDo(this, 1, [this] { CatJumps(); });
      });
}

// The cat is already visible by now and only leaps. Its new sprite waits for the landing, so it
// flies in the old one.
void SmithJoe27::CatJumps() {
  engine::Image* c = SceneRefs::Need(cat, *this, "cat");
  engine::GameObject* to = SceneRefs::Need(catTarget, *this, "catTarget");
  if (!c || !to) return;
  StorySound::Play(*this, catFlyAudio);
  engine::tween::singleJump(c->transform(), to->transform().anchoredPosition(), 100, 0.75f).onComplete([this, c] {
    AudioManager::PlaySnap();
    c->setSprite(cat2.name);
    c->setNativeSize();
    ExtensionMethods::WaitAndDo(this, 1, [this] { TrainStops(); });
  });
}

// Runs the train in from the start once more, this time to trainStopPos and over trainDur2. The
// looping sound is cut first, as the stop sound takes its place.
void SmithJoe27::TrainStops() {
  StorySound::Play(*this, trenStopAudio);
  if (engine::AudioSource* loop = trenLoop.get()) loop->stop();
  engine::GameObject* t = train.get();
  engine::GameObject* stop = SceneRefs::Need(trainStopPos, *this, "trainStopPos");
  if (!t || !stop) return;
  // The pass still running is left alone; this run sets the train from now on.
  t->transform().setAnchoredPosition(tPos);
  engine::tween::anchorPos(t->transform(), stop->transform().anchoredPosition(), trainDur2).onComplete([this] {
    // The faces change only when the train has come to rest: the first set is hidden, the second
    // shown, and then the level is won.
    for (const auto& f : face1)
      if (engine::GameObject* g = f.get()) g->setActive(false);
    for (const auto& f : face2)
      if (engine::GameObject* g = f.get()) g->setActive(true);
    Win();
  });
}

// tPos and lidOpen are registered too, but Start overwrites tPos whenever the train is there. A
// scene that sets lidOpen lets the bone work without a press.
void register_smith_joe27(engine::TypeRegistry& r) {
  r.type<SmithJoe27>("SmithJoe27")
      .base<LevelBase>()
      .field("trenLoop", &SmithJoe27::trenLoop)
      .field("trenStopAudio", &SmithJoe27::trenStopAudio)
      .field("catFlyAudio", &SmithJoe27::catFlyAudio)
      .field("catRunAudio", &SmithJoe27::catRunAudio)
      .field("havAudio", &SmithJoe27::havAudio)
      .field("kapakAcmaAudio", &SmithJoe27::kapakAcmaAudio)
      .field("lid", &SmithJoe27::lid)
      .field("bone", &SmithJoe27::bone)
      .field("boneSnapped", &SmithJoe27::boneSnapped)
      .field("dog", &SmithJoe27::dog)
      .field("dog2", &SmithJoe27::dog2)
      .field("dogTarget", &SmithJoe27::dogTarget)
      .field("cat", &SmithJoe27::cat)
      .field("cat2", &SmithJoe27::cat2)
      .field("catTarget", &SmithJoe27::catTarget)
      .field("train", &SmithJoe27::train)
      .field("trainStopPos", &SmithJoe27::trainStopPos)
      .field("curve", &SmithJoe27::curve)
      .field("face1", &SmithJoe27::face1)
      .field("face2", &SmithJoe27::face2)
      .field("lidOpen", &SmithJoe27::lidOpen)
      .field("trainDur1", &SmithJoe27::trainDur1)
      .field("trainDur2", &SmithJoe27::trainDur2)
      .field("tPos", &SmithJoe27::tPos)
      .field("trainMoving", &SmithJoe27::trainMoving);
}
