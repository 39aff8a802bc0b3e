/*
 * Plays a clip once through the pool; the mixer group, null without a game manager, reaches only a
 * newly added source.
 */
#include "core/audio_manager/audio_source_pooled.h"

#include "core/game_manager/game_manager.h"

void AudioSourcePooled::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  std::shared_ptr<engine::AudioMixerGroup> group;
  if (GameManager* gm = GameManager::instance()) group = gm->soundMixer;
  engine::AudioSource& s = pool.acquire(gameObject(), group, nullptr);
  s.setLoop(false);
  s.setClip(clip);
  s.play();
}
