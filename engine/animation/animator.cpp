/*
 * Moves one state's clip on each frame and writes its sampled values and events into the scene.
 * evaluate enters the default state when needed, advances the time, then runs applyPose and
 * fireEvents. Both call code that may play another state or switch off or destroy this animator.
 * So enter raises generation_, and stillRunning is checked after each such call before members are
 * touched again.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/context/context.h"
#include "engine/log/log.h"

namespace engine {

namespace {
// Returned by reference while no state is current, so it has to outlive the call.
const std::string kNone;
// A looping state passes at most this many loops in one frame (a clip of a
// few microseconds must not stall the frame).
constexpr double kMaxLoopsPerFrame = 1000;
}  // namespace

AnimationBindings& Animator::bindings() { return AnimationSystem::of(context()).bindings(); }

void Animator::logOnce(const std::string& key, const std::string& line) {
  if (logged_.insert(key).second) logWarning("{}", line);
}

void Animator::addState(AnimatorState state) {
  if (!state.clip) {
    logWarning("animator on '{}': state '{}' has no clip", name(), state.name);
    return;
  }
  if (hasState(state.name)) {
    logWarning("animator on '{}': a second state named '{}' was refused", name(), state.name);
    return;
  }
  // The clip is held as const, so an unordered one is not changed in place; the state takes
  // another made from it.
  if (!state.clip->ordered()) state.clip = AnimationClip::make(*state.clip);
  // A bad speed falls back to 1 instead of refusing the state. Zero is kept and holds the state at
  // time 0.
  if (!std::isfinite(state.speed) || state.speed < 0) state.speed = 1;
  states_.push_back(std::move(state));
}

void Animator::addState(std::string stateName, AnimationClip clip) {
  addState(AnimatorState{std::move(stateName), AnimationClip::make(std::move(clip)), 1});
}

const std::string& Animator::defaultState() const {
  if (!defaultState_.empty() || states_.empty()) return defaultState_;
  return states_.front().name;
}

void Animator::setSpeed(float s) {
  if (!std::isfinite(s) || s < 0) {
    logWarning("animator on '{}': refused the speed {}", name(), s);
    return;
  }
  speed_ = s;
}

int Animator::find(std::string_view stateName) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return static_cast<int>(i);
  return -1;
}

void Animator::play(std::string_view state) {
  int i = find(state);
  if (i < 0) {
    logOnce("state:" + std::string(state),
            fmt::format("animator on '{}' has no state '{}'; nothing plays", name(), state));
    return;
  }
  enter(i);
}

const std::string& Animator::currentStateName() const { return current_ >= 0 ? states_[current_].name : kNone; }

const std::string& Animator::currentClipName() const {
  return current_ >= 0 ? states_[current_].clip->name : kNone;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  double len = states_[current_].clip->length;
  // time_ is neither wrapped nor clamped: 3 s into a 2 s clip gives 1.5. A clip without length
  // counts as one full pass.
  return len > 0 ? static_cast<float>(time_ / len) : 1.0f;
}

bool Animator::stateFinished() const {
  // A state just entered has not written its first pose yet; without this check a zero-length clip
  // would count as finished straight after play.
  if (current_ < 0 || fresh_) return false;
  const AnimationClip& c = *states_[current_].clip;
  return !c.loop && time_ >= c.length;
}

// fresh_ makes the next evaluate pose the state at time 0 without adding that frame's dt. The new
// generation ends a pose or event loop still running for the state before.
void Animator::enter(int index) {
  current_ = index;
  entered_ = true;
  fresh_ = true;
  time_ = 0;
  ++generation_;
  bindTracks();
}

// Resolves targets once per entry, so an object that appears later under a track's path is picked
// up only when the state is entered again. A track that cannot be bound is dropped and the others
// still play.
void Animator::bindTracks() {
  bound_.clear();
  const AnimatorState& state = states_[current_];
  for (const AnimationTrack& t : state.clip->tracks) {
    std::string key = "track:" + state.name + ":" + t.describe();
    if (t.keys.empty()) continue;
    GameObject* target = t.path.empty() || t.path == "." ? &gameObject() : gameObject().find(t.path);
    if (!target) {
      logOnce(key, fmt::format("animator on '{}', state '{}': no object '{}' for {}", name(), state.name, t.path,
                               t.describe()));
      continue;
    }
    AnimBinding b = bindings().bind(*target, t.component, t.property);
    if (!b) {
      logOnce(key, fmt::format("animator on '{}', state '{}': nothing to animate at {}", name(), state.name,
                               t.describe()));
      continue;
    }
    bool convert = false;
    bool usable = true;
    for (const AnimationKey& k : t.keys) {
      if (kindOf(k.value) == b.kind) continue;
      convert = true;
      // One key that cannot be converted drops the whole track, which lets applyPose use the
      // converted value without a check.
      if (!engine::convert(k.value, b.kind)) usable = false;
    }
    if (!usable) {
      logOnce(key, fmt::format("animator on '{}', state '{}': {} takes a {}, the keys hold something else", name(),
                               state.name, t.describe(), toString(b.kind)));
      continue;
    }
    // The track pointer leads into the clip, so it is good only while the state keeps that clip.
    bound_.push_back({&t, std::move(b), convert});
  }
}

bool Animator::stillRunning(const Handle<Animator>& self, std::uint64_t generation) const {
  // The handle comes first: once the animator is destroyed, generation_ may no longer be read.
  return self && generation_ == generation && isActiveAndEnabled();
}

bool Animator::applyPose(double localTime, std::uint64_t generation) {
  Handle<Animator> self(this);
  // Taken out while the setters run: one may show an object whose script
  // plays another state, which binds anew.
  auto tracks = std::move(bound_);
  bound_.clear();
  for (auto& b : tracks) {
    AnimValue v = b.track->sample(localTime);
    if (b.convert) v = *engine::convert(v, b.binding.kind);
    b.binding.set(v);
    if (!stillRunning(self, generation)) {
      // Merely switched off, the animator gets its tracks back to go on later. After a new entry
      // bound_ already holds the new state's tracks and must not be overwritten.
      if (self && generation_ == generation) bound_ = std::move(tracks);
      return false;
    }
  }
  bound_ = std::move(tracks);
  return true;
}

void Animator::fireEvents(bool fresh, double from, double to, std::uint64_t generation) {
  const AnimatorState& state = states_[current_];
  // Held: the clip lives even if a receiver replaces the states.
  std::shared_ptr<const AnimationClip> clip = state.clip;
  std::string stateName = state.name;
  if (clip->events.empty()) return;
  Handle<Animator> self(this);
  // The span excludes from and includes to, so an event exactly on a frame's edge fires once. The
  // first frame includes from as well, or an event at time 0 would be lost.
  auto passed = [&](double at) { return (fresh ? at >= from : at > from) && at <= to; };
  auto fire = [&](const AnimationEvent& e) {
    if (!bindings().invoke(gameObject(), e.function, e.argument))
      logOnce("event:" + stateName + ":" + e.function,
              fmt::format("animation event '{}' of state '{}' on '{}' has no receiver", e.function, stateName, name()));
    return stillRunning(self, generation);
  };
  double len = clip->length;
  if (!clip->loop || len <= 0) {
    for (const AnimationEvent& e : clip->events)
      if (passed(e.time) && !fire(e)) return;
    return;
  }
  // Checks each loop the frame touched. With a length of 1, from 0.9 and to 2.3, k runs from 0 to
  // 2, and an event at 0.2 fires for 1.2 and 2.2.
  double first = std::floor(from / len);
  double last = std::min(std::floor(to / len), first + kMaxLoopsPerFrame);
  for (double k = first; k <= last; ++k)
    for (const AnimationEvent& e : clip->events)
      if (passed(k * len + e.time) && !fire(e)) return;
}

void Animator::evaluate(double dt) {
  if (current_ < 0) {
    // entered_ without a current state means the default was looked for and not found, so it is
    // not searched again. With no states yet the flag stays unset, and states added later can
    // still start.
    if (entered_ || states_.empty()) return;
    int i = find(defaultState());
    if (i < 0) {
      logOnce("default", fmt::format("animator on '{}' has no default state '{}'", name(), defaultState()));
      entered_ = true;
      return;
    }
    enter(i);
  }
  const AnimatorState& state = states_[current_];
  const AnimationClip& clip = *state.clip;
  bool fresh = fresh_;
  double from = time_;
  if (fresh_)
    fresh_ = false;
  else
    time_ += dt * speed_ * state.speed;
  // Only the local time is wrapped or clamped. A finished state that does not loop keeps writing
  // its last pose each frame.
  double local = time_;
  if (clip.length <= 0)
    local = 0;
  else if (clip.loop)
    local = std::fmod(time_, clip.length);
  else if (local > clip.length)
    local = clip.length;
  std::uint64_t generation = generation_;
  // The pose goes first so that event receivers see this frame's values; an interrupted pose fires
  // no events.
  if (!applyPose(local, generation)) return;
  fireEvents(fresh, from, time_, generation);
}

void Animator::Awake() {
  if (registered_) return;
  registered_ = true;
  AnimationSystem::of(context()).add(*this);
}

void Animator::OnDestroy() {
  if (registered_)
    if (auto* s = context().system<AnimationSystem>()) s->remove(*this);
  registered_ = false;
}

}  // namespace engine
