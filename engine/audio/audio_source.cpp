/*
 * Tracks one main voice and a list of one-shots by frame time, not by what the device reports. A
 * voice gets a mixer channel only when speakers are open; with channel -1 it plays on unheard.
 * play and playOneShot start voices, advance moves and ends them, and refreshOutput sends their
 * volumes. Nothing plays before Awake has set the system.
 */
#include "engine/audio/audio_source.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"

namespace engine {

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  if (mainPlaying_) {
    endVoice(main_);
    mainPlaying_ = false;
  }
  clip_ = std::move(c);
}

void AudioSource::setVolume(float v) {
  if (!std::isfinite(v)) {
    logWarning("audio source on '{}': refused a non-finite volume", name());
    return;
  }
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioSource::effectiveVolume(float volumeScale) const {
  if (mute_) return 0;
  float g = volume_ * std::clamp(volumeScale, 0.0f, 1.0f);
  const AudioMixerGroup* group = group_ ? group_.get() : system_ ? system_->defaultOutput().get() : nullptr;
  if (group) g *= group->gain();
  return g;
}

bool AudioSource::usable(const char* what) {
  if (isActiveAndEnabled() && system_) return true;
  // The flag is never reset, so a source warns once in its life, whichever call failed first.
  if (!warnedUnusable_) {
    warnedUnusable_ = true;
    logWarning("audio source on '{}' is switched off or inactive; cannot {}", name(), what);
  }
  return false;
}

void AudioSource::play() {
  if (!usable("play")) return;
  if (!clip_) return;  // a missing clip was logged where it was looked up
  // The old voice must give back its channel before main_ is overwritten, or that channel would
  // stay marked as taken.
  if (mainPlaying_) endVoice(main_);
  main_ = Voice{clip_, 0, loop_, 1, -1};
  mainPlaying_ = true;
  startVoice(main_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!usable("play a one-shot")) return;
  if (!c) return;
  oneShots_.push_back(Voice{std::move(c), 0, false, std::clamp(volumeScale, 0.0f, 1.0f), -1});
  startVoice(oneShots_.back());
}

void AudioSource::stop() {
  if (mainPlaying_) endVoice(main_);
  mainPlaying_ = false;
  for (auto& v : oneShots_) endVoice(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return mainPlaying_ || !oneShots_.empty(); }

double AudioSource::time() const { return mainPlaying_ ? main_.position : 0.0; }

void AudioSource::advance(double dt) {
  if (appPaused_) return;
  if (mainPlaying_) {
    main_.position += dt;
    double len = main_.clip->length();
    if (main_.position >= len) {
      if (loop_ && len > 0) {
        // Keeps the overshoot: 2.5 s in a 2 s clip goes on at 0.5. A zero-length clip ends
        // instead, since fmod by zero gives NaN.
        main_.position = std::fmod(main_.position, len);
      } else {
        endVoice(main_);
        mainPlaying_ = false;
      }
    }
  }
  for (auto& v : oneShots_) {
    v.position += dt;
    if (v.position >= v.clip->length()) endVoice(v);
  }
  // Tests the same condition as the loop above, which has already released the channels; erasing a
  // voice does not do that.
  std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->length(); });
}

void AudioSource::startVoice(Voice& v) {
  if (!system_ || system_->output() != AudioOutput::Speakers || !v.clip->chunk()) return;
  v.channel = system_->acquireChannel();
  if (v.channel < 0) return;
  // Set before playback starts, so that the first samples do not use the volume left by the
  // channel's last user.
  Mix_Volume(v.channel, static_cast<int>(std::lround(effectiveVolume(v.scale) * MIX_MAX_VOLUME)));
  // For SDL_mixer -1 repeats without end and 0 plays once.
  if (Mix_PlayChannel(v.channel, v.clip->chunk(), v.loop ? -1 : 0) < 0) {
    logWarning("audio clip '{}' did not start: {}", v.clip->name(), Mix_GetError());
    system_->releaseChannel(v.channel);
    v.channel = -1;
  }
}

void AudioSource::endVoice(Voice& v) {
  if (v.channel >= 0 && system_) system_->releaseChannel(v.channel);
  v.channel = -1;
}

void AudioSource::releaseChannels() {
  // Positions and mainPlaying_ stay as they are, so isPlaying does not change.
  if (mainPlaying_) endVoice(main_);
  for (auto& v : oneShots_) endVoice(v);
}

void AudioSource::refreshOutput() {
  auto apply = [&](const Voice& v) {
    if (v.channel >= 0) Mix_Volume(v.channel, static_cast<int>(std::lround(effectiveVolume(v.scale) * MIX_MAX_VOLUME)));
  };
  if (mainPlaying_) apply(main_);
  for (auto& v : oneShots_) apply(v);
}

void AudioSource::Awake() {
  system_ = &AudioSystem::of(context());
  system_->add(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() {
  stop();
  appPaused_ = false;
}

void AudioSource::OnApplicationPause(bool paused) {
  if (paused == appPaused_) return;
  // advance checks this flag too, so the play position holds together with the sound.
  appPaused_ = paused;
  auto apply = [&](const Voice& v) {
    if (v.channel < 0) return;
    if (paused)
      Mix_Pause(v.channel);
    else
      Mix_Resume(v.channel);
  };
  if (mainPlaying_) apply(main_);
  for (auto& v : oneShots_) apply(v);
}

void AudioSource::OnDestroy() {
  // Has to run while system_ is still set, since endVoice releases channels through it.
  stop();
  if (system_) system_->remove(*this);
  system_ = nullptr;
}

}  // namespace engine
