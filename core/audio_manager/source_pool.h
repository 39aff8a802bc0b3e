#pragma once

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

// The one-shot pool the audio manager and AudioSourcePooled share: finished
// sources go back to the free queue, and a new source is added to the owner
// only when every pooled one is busy. Sources are never destroyed.
struct SourcePool {
  using SourceHandle = engine::Handle<engine::AudioSource>;

  // Handed out, oldest first.
  std::vector<SourceHandle> inUseSources;
  // Free for reuse, first in first out.
  std::deque<SourceHandle> availableSources;

  // Moves every in-use source that has stopped playing to the free queue
  // (and off stopAuto), then takes the first free source, adding one on
  // owner routed to group when none is free. The source is in use on return.
  engine::AudioSource& acquire(engine::GameObject& owner, const std::shared_ptr<engine::AudioMixerGroup>& group,
                               std::set<const engine::AudioSource*>* stopAuto);
};
