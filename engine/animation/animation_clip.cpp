/*
 * Samples animation tracks at a given time and puts a clip's keys and events in the time order
 * that sampling relies on.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

AnimValue AnimationTrack::sample(double t) const {
  if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The returns above leave t strictly between the first and
  // last times, so both neighbours exist. Among keys of equal time, the last one becomes a.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](double v, const AnimationKey& k) { return v < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  if (interpolation == AnimInterpolation::Constant || !blends(kindOf(a.value)) || b.time <= a.time) return a.value;
  // With keys at 1.0 and 3.0, t = 1.5 gives 0.5 / 2.0 = 0.25 of the way.
  return blend(a.value, b.value, static_cast<float>((t - a.time) / (b.time - a.time)));
}

std::string AnimationTrack::describe() const { return path + ":" + component + "." + property; }

std::shared_ptr<const AnimationClip> AnimationClip::make(AnimationClip clip) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  for (auto& t : clip.tracks) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
  std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
  return std::make_shared<const AnimationClip>(std::move(clip));
}

bool AnimationClip::ordered() const {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  for (auto& t : tracks)
    if (!std::is_sorted(t.keys.begin(), t.keys.end(), byTime)) return false;
  // Equal times count as ordered, as do empty lists.
  return std::is_sorted(events.begin(), events.end(), byTime);
}

}  // namespace engine
