#pragma once

#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
}  // namespace engine

// The cat's levels play their own clips once on the audio manager's pool,
// not stopped at a scene change; an empty name or no manager plays nothing.
void PlayTomClip(const engine::Component& owner, const engine::AudioClipRef& clip);
