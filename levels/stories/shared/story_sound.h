#pragma once

#include "engine/reflect/asset_ref.h"

namespace engine {
class Component;
}  // namespace engine

// A story level's own clip, played once on the audio manager's pool and
// never stopped at a scene change, so it plays on through a reload; an
// empty reference or no audio manager plays nothing.
struct StorySound {
  static void Play(const engine::Component& owner, const engine::AudioClipRef& clip);
  // The same after seconds, timed on the audio manager: it comes even when
  // the level's scene has gone meanwhile.
  static void PlayAfter(const engine::Component& owner, const engine::AudioClipRef& clip, float seconds);
};
