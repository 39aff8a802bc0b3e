/*
 * Polls the slider every frame, copies its value to the picture's fill and wins once the value
 * reaches kWakeAt. The over flag makes the waking happen once. PlayAudio and StopAudio are
 * separate from this and only start and stop the smell sound.
 */
#include "levels/stories/tom/tom9.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "levels/stories/shared/story_sound.h"

void Tom9::Update() {
  engine::Slider* s = slider.get();
  if (over || !s) return;
  // Done before the threshold test, so the picture also shows the value that wakes Tom.
  if (engine::Image* fill = image.get()) fill->setFillAmount(s->value());
  // A value of 0.97 keeps waiting and 0.98 wins, so the slider need not reach its very end.
  if (s->value() < kWakeAt) return;
  over = true;
  s->setEnabled(false);
  s->gameObject().setActive(false);
  if (tomSleeling.get() && tomAwake.get()) ExtensionMethods::ReplaceWith(*tomSleeling.get(), *tomAwake.get());
  StorySound::Play(*this, miyavAudio);
  GameManager::WinGame(transform(), kWinAfter);
}

void Tom9::PlayAudio() { StorySound::Play(*this, smellAudio); }

void Tom9::StopAudio() {
  AudioManager* audio = AudioManager::instance();
  // Stop takes a clip, so the name is looked up first; with no manager or no clip assigned there
  // is nothing to stop.
  if (audio && !smellAudio.empty()) audio->Stop(engine::AudioSystem::of(context()).clip(smellAudio.name));
}

void register_tom9(engine::TypeRegistry& r) {
  r.type<Tom9>("Tom9")
      .field("miyavAudio", &Tom9::miyavAudio)
      .field("smellAudio", &Tom9::smellAudio)
      .field("slider", &Tom9::slider)
      .field("image", &Tom9::image)
      .field("tomSleeling", &Tom9::tomSleeling)
      .field("tomAwake", &Tom9::tomAwake)
      .method("PlayAudio", &Tom9::PlayAudio)
      .method("StopAudio", &Tom9::StopAudio);
}
