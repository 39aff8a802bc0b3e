#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_bindings.h"
#include "engine/animation/animation_clip.h"
#include "engine/object/component.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

// Plays one state at a time on its object. Each frame, after Update, the
// state's tracks write their values and the events passed since the last
// frame call their methods. The first time it runs switched on it enters
// the default state; switched off it holds its pose, and switched on again
// it goes on from there.
class Animator : public Component {
 public:
  // A state without a clip, or with a name already taken, is refused with a
  // log line.
  void addState(AnimatorState state);
  void addState(std::string name, AnimationClip clip);
  const std::vector<AnimatorState>& states() const { return states_; }
  bool hasState(std::string_view name) const { return find(name) >= 0; }
  // The state entered first; the first state added unless set.
  const std::string& defaultState() const;
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }
  float speed() const { return speed_; }
  void setSpeed(float s);  // not negative

  // Enters the state at its start (again, if it is the current one). A
  // missing state is logged once with its name and nothing changes.
  void play(std::string_view state);
  // "" while no state was entered.
  const std::string& currentStateName() const;
  const std::string& currentClipName() const;
  bool isInState(std::string_view name) const { return current_ >= 0 && currentStateName() == name; }
  // Seconds since the state was entered (not wrapped by loops).
  double stateTime() const { return time_; }
  // Passes through the state so far; above 1 once a looping state repeats.
  float normalizedTime() const;
  // A non-looping state has reached its end.
  bool stateFinished() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  struct BoundTrack {
    const AnimationTrack* track;
    AnimBinding binding;
    bool convert;
  };

  void evaluate(double dt);
  int find(std::string_view name) const;
  void enter(int index);
  void bindTracks();
  bool applyPose(double localTime, std::uint64_t generation);
  void fireEvents(bool fresh, double from, double to, std::uint64_t generation);
  bool stillRunning(const Handle<Animator>& self, std::uint64_t generation) const;
  void logOnce(const std::string& key, const std::string& line);
  AnimationBindings& bindings();

  std::vector<AnimatorState> states_;
  std::string defaultState_;
  float speed_ = 1;
  int current_ = -1;
  bool entered_ = false;
  bool fresh_ = false;
  double time_ = 0;
  std::uint64_t generation_ = 0;
  std::vector<BoundTrack> bound_;
  std::set<std::string> logged_;
  bool registered_ = false;
};

}  // namespace engine
