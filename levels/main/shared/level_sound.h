#pragma once

#include "engine/reflect/asset_ref.h"

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

// A level's own clip by asset name, played once on the audio manager's
// pool; an empty name plays nothing.
void PlayLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip);
// The same clip seconds later, timed on the audio manager, so that it still
// plays when the level's scene has gone meanwhile.
void PlayLevelClipAfter(const engine::Component& owner, const engine::AudioClipRef& clip, float seconds);
// Stops that clip wherever the audio manager plays it.
void StopLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip);

// The level's clip on one of its own sources: the source stops, takes the
// clip and plays it (an empty name only stops it); nothing without a source.
void PlayClipOn(engine::AudioSource* source, const engine::AudioClipRef& clip);

// The game's button click, through the audio manager; nothing without one.
void PlayButtonClick();
