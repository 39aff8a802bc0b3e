#pragma once

#include <memory>

#include "core/audio_manager/source_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

// A one-shot pool of its own on the object it sits on, for scenes that bind
// its Play to their events.
class AudioSourcePooled : public engine::Component {
 public:
  SourcePool pool;

  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
