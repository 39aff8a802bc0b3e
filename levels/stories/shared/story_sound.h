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
  // Every pool sound of that clip stops (a clip played again from its start
  // is Stop, then Play).
  static void Stop(const engine::Component& owner, const engine::AudioClipRef& clip);
  // The same after seconds, timed on the audio manager, so that it comes
  // even if the level's scene reloads meanwhile.
  static void Play(const engine::Component& owner, const engine::AudioClipRef& clip, float seconds);
  // Starts or stops the source on owner's own object (a looping sound of
  // the level, which goes with its scene); nothing when it has none.
  static void Own(const engine::Component& owner, bool on);
};
