/*
 * Looks the clip up by name in the audio system of the owner's context and passes it to the shared
 * audio manager.
 */
#include "levels/stories/tom/shared/tom_sound.h"

#include "core/audio_manager/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/object/component.h"

void PlayTomClip(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (clip.empty()) return;
  if (AudioManager* am = AudioManager::instance()) am->Play(engine::AudioSystem::of(owner.context()).clip(clip.name), false);
}
