#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/animation_value.h"
#include "engine/object/object.h"

namespace engine {

struct AnimationKey {
  double time = 0;
  AnimValue value;
};

enum class AnimInterpolation { Linear, Constant };

// Keys for one property of one object below the animator: the object by a
// path of child names ("" is the animator's own object), the component by
// its registered type name ("Transform", "GameObject", "Graphic", ...).
struct AnimationTrack {
  std::string path;
  std::string component;
  std::string property;
  std::vector<AnimationKey> keys;  // in time order
  // Numbers, vectors and colours blend unless Constant; flags and strings
  // always hold the last key reached.
  AnimInterpolation interpolation = AnimInterpolation::Linear;

  // The value at time t: the first key before it, the last after it.
  // Requires at least one key.
  AnimValue sample(double t) const;
  // "path:Component.property", for log lines.
  std::string describe() const;
};

// An event's argument: none, a string or an object.
using AnimationEventArg = std::variant<std::monostate, std::string, Handle<Object>>;

// A method called by name on the animated object's components at a time.
struct AnimationEvent {
  double time = 0;
  std::string function;
  AnimationEventArg argument;
};

struct AnimationClip {
  std::string name;
  double length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order

  // Puts keys and events in time order (stable: equal times keep their
  // order) and returns the clip, ready to share.
  static std::shared_ptr<const AnimationClip> make(AnimationClip clip);
  bool ordered() const;
};

}  // namespace engine
