/*
 * Recycles audio sources by polling them on request, so a finished one stays listed as in use
 * until the next acquire.
 */
#include "core/audio_manager/source_pool.h"

#include "engine/object/game_object.h"

engine::AudioSource& SourcePool::acquire(engine::GameObject& owner,
                                         const std::shared_ptr<engine::AudioMixerGroup>& group,
                                         std::set<const engine::AudioSource*>* stopAuto) {
  // Going backwards keeps the unvisited indices valid across the erase; if 0, 1 and 2 have all
  // finished, they are queued as 2, 1, 0.
  for (auto i = inUseSources.size(); i-- > 0;) {
    engine::AudioSource* s = inUseSources[i].get();
    if (s && s->isPlaying()) continue;
    if (s) {
      availableSources.push_back(inUseSources[i]);
      if (stopAuto) stopAuto->erase(s);
    }
    inUseSources.erase(inUseSources.begin() + static_cast<std::ptrdiff_t>(i));
  }
  while (!availableSources.empty() && !availableSources.front()) availableSources.pop_front();
  if (availableSources.empty()) {
    auto& fresh = owner.addComponent<engine::AudioSource>();
    fresh.setPlayOnAwake(false);
    fresh.setOutputAudioMixerGroup(group);
    availableSources.emplace_back(fresh);
  }
  SourceHandle taken = availableSources.front();
  availableSources.pop_front();
  inUseSources.push_back(taken);
  // The caller must start it before the next acquire, which would otherwise take it back as
  // finished.
  return *taken;
}
