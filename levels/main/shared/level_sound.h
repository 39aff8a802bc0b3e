#pragma once

#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
}

// A level's own clip by asset name, played once on the audio manager's
// pool; an empty name plays nothing.
void PlayLevelClip(const engine::Component& owner, const engine::AudioClipRef& clip);

// The game's button click, through the audio manager; nothing without one.
void PlayButtonClick();
