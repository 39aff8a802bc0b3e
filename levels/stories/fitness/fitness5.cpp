/*
 * Turns three player actions, a press and two drags, into picture swaps and ends the level when
 * the water has faded in. Start hooks the listeners up; each trigger handler first compares the
 * name of the collider it met, so contact with anything else changes nothing. No step is counted:
 * the handlers go by the target's name alone. The win is not given at the touch but in the
 * completion of a tween that BottleTouched starts.
 */
#include "levels/stories/fitness/fitness5.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Fitness5::Start() {
  if (ButtonExtended* f = SceneRefs::Need(fridge1, *this, "fridge1"))
    f->onPress().addListener(
        [this] {
          // Both handles are read at the press, not when the listener is added, so the swap is
          // skipped if either is missing by then; the sound is asked for in either case.
          if (ButtonExtended* shut = fridge1.get(); shut && fridge2) ExtensionMethods::ReplaceWith(shut->gameObject(), *fridge2);
          StorySound::Play(*this, openFridgeAudio);
        },
        this);
  if (TriggerEmitter* b = SceneRefs::Need(legen, *this, "legen"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BasinTouched(c); }, this);
  if (TriggerEmitter* w = SceneRefs::Need(water, *this, "water"))
    w->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BottleTouched(c); }, this);
}

void Fitness5::BasinTouched(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "trig1")) return;
  AudioManager::PlaySnap();
  if (girl1 && girl2) ExtensionMethods::ReplaceWith(*girl1, *girl2);
  if (TriggerEmitter* b = legen.get()) b->gameObject().setActive(false);
}

void Fitness5::BottleTouched(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "trig2")) return;
  if (TriggerEmitter* w = water.get(); w && water2) ExtensionMethods::ReplaceWith(w->gameObject(), *water2);
  StorySound::Play(*this, waterAudio);
  const auto fills = SceneRefs::NeedAll(waterInLegen, *this, "waterInLegen");
  // Both images are checked before a tween starts, because the win hangs on the second one's
  // completion.
  if (fills.size() < 2 || !fills[0] || !fills[1]) {
    engine::logError("{}: waterInLegen needs two images", name());
    return;
  }
  engine::tween::color(*fills[0], engine::Color{1, 1, 1, 1}, kFillSeconds).setTarget(this);
  // The two fades start together and last the same 1.5 seconds, so one completion, on the second,
  // serves for both. The pouring picture stays up until then, and the face changes just before the
  // win.
  engine::tween::color(*fills[1], engine::Color{1, 1, 1, 1}, kFillSeconds).setTarget(this).onComplete([this] {
    if (engine::GameObject* pouring = water2.get()) pouring->setActive(false);
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    Win();
  });
}

void register_fitness5(engine::TypeRegistry& r) {
  r.type<Fitness5>("Fitness5")
      .base<LevelBase>()
      .field("waterAudio", &Fitness5::waterAudio)
      .field("openFridgeAudio", &Fitness5::openFridgeAudio)
      .field("fridge1", &Fitness5::fridge1)
      .field("fridge2", &Fitness5::fridge2)
      .field("legen", &Fitness5::legen)
      .field("girl1", &Fitness5::girl1)
      .field("girl2", &Fitness5::girl2)
      .field("water", &Fitness5::water)
      .field("water2", &Fitness5::water2)
      .field("waterInLegen", &Fitness5::waterInLegen)
      .field("face1", &Fitness5::face1)
      .field("face2", &Fitness5::face2);
}
