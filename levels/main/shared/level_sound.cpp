/*
 * Plays and stops a level's clips by looking the name up in the audio system of the owner's or
 * source's context and passing the result to the audio manager or the source. An empty name never
 * reaches that lookup.
 */
#include "levels/main/shared/level_sound.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/component.h"

void PlayLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (clip.empty()) return;
  AudioManager* am = AudioManager::instance();
  if (!am) return;
  am->Play(engine::AudioSystem::of(owner.context()).clip(clip.name), false);
}

void PlayLevelClipAfter(const engine::Component& owner, const engine::AudioClipRef& clip, float seconds) {
  if (clip.empty()) return;
  ExtensionMethods::Play(engine::AudioSystem::of(owner.context()).clip(clip.name), seconds);
}

void StopLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (clip.empty()) return;
  if (AudioManager* am = AudioManager::instance()) am->Stop(engine::AudioSystem::of(owner.context()).clip(clip.name));
}

void PlayButtonClick() {
  if (AudioManager* am = AudioManager::instance()) am->PlaySound(SoundType::buttonClick);
}

void PlayClipOn(engine::AudioSource* source, const engine::AudioClipRef& clip) {
  if (!source) return;
  // Stopping comes before the check for an empty name, so an empty clip silences the source
  // instead of leaving the earlier sound running.
  source->stop();
  if (clip.empty()) return;
  source->setClip(engine::AudioSystem::of(source->context()).clip(clip.name));
  source->play();
}
