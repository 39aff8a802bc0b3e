/*
 * Plays and stops a level's clips. A clip reference holds a name, which is resolved through the
 * audio system of the owner's context; the pooled sounds then go through the audio manager, while
 * Own works on the source beside the owner.
 */
#include "levels/stories/shared/story_sound.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/component.h"

void StorySound::Play(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (!clip.empty()) ExtensionMethods::Play(engine::AudioSystem::of(owner.context()).clip(clip.name));
}

void StorySound::Stop(const engine::Component& owner, const engine::AudioClipRef& clip) {
  AudioManager* am = AudioManager::instance();
  if (am && !clip.empty()) am->Stop(engine::AudioSystem::of(owner.context()).clip(clip.name));
}

void StorySound::Play(const engine::Component& owner, const engine::AudioClipRef& clip, float seconds) {
  // The clip is looked up now, while owner is at hand; only the playing waits.
  if (!clip.empty()) ExtensionMethods::Play(engine::AudioSystem::of(owner.context()).clip(clip.name), seconds);
}

void StorySound::Own(const engine::Component& owner, bool on) {
  auto* source = owner.getComponent<engine::AudioSource>();
  if (!source) return;
  if (on)
    source->play();
  else
    source->stop();
}
