#include "levels/main/shared/level_sound.h"

#include "core/audio_manager/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/object/component.h"

void PlayLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip) {
  if (clip.empty()) return;
  AudioManager* am = AudioManager::instance();
  if (!am) return;
  am->Play(engine::AudioSystem::of(owner.context()).clip(clip.name), false);
}

void PlayButtonClick() {
  if (AudioManager* am = AudioManager::instance()) am->PlaySound(SoundType::buttonClick);
}
