#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

// The target of animation events that play a sound.
class AnimatorAudioPlayer : public engine::Component {
 public:
  void PlayAudio(const std::shared_ptr<engine::AudioClip>& audioClip);
};

// An animation-event target of the next-level screen; the sound it once
// played is gone, the event stays in the animation.
class NextLevelWhoosh : public engine::Component {
 public:
  void PlayWoohs() {}
};
