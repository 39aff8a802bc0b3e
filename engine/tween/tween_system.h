#pragma once

#include <memory>
#include <vector>

#include "engine/context/system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace engine {
class Context;
}

namespace engine::tween {

// Owns and advances every tween of a context, once per frame after Update
// and the delayed actions, with game time (or real time for tweens that ask).
// Tweens made while tweens are being advanced start on the next frame.
class TweenSystem final : public System {
 public:
  explicit TweenSystem(Context& ctx);
  ~TweenSystem() override;

  // The context's tween system, added to it on first use. The app adds it
  // at start-up: a system added from inside another system's frame hook
  // would change the context's list of systems while it is being walked.
  static TweenSystem& of(Context& ctx);
  static TweenSystem& current();

  Context& context() const { return *ctx_; }

  // The ease of tweens that name none (OutQuad unless the game changes it).
  Ease defaultEase() const { return defaultEase_; }
  void setDefaultEase(Ease e) { defaultEase_ = e == Ease::Default ? Ease::OutQuad : e; }

  // A tween of any value through a getter and a setter. Without a target it
  // lives until it ends or is killed; give one with setTarget so that it
  // dies with its owner.
  template <class T>
  Tweener<T>& to(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
    return add(std::make_shared<Tweener<T>>(*this, std::move(get), std::move(set), end, duration));
  }
  Sequence& sequence() { return add(std::make_shared<Sequence>(*this)); }

  // Control by id. An object id also finds the tweens whose target it is.
  // Each returns how many tweens it reached.
  int kill(const TweenId& id, bool complete = false);
  int complete(const TweenId& id) { return kill(id, true); }
  int pause(const TweenId& id);
  int play(const TweenId& id);
  int restart(const TweenId& id, bool includeDelay = true);
  int killAll(bool complete = false);
  bool isTweening(const TweenId& id, bool alsoPlaying = false) const;
  std::vector<TweenRef> tweens(const TweenId& id) const;
  // Live tweens that are not nested in a sequence.
  std::size_t activeCount() const;

  void afterUpdate() override;

  // Internal: a tween was killed or nested.
  void markDirty() { dirty_ = true; }

 private:
  template <class T>
  T& add(std::shared_ptr<T> t) {
    T& ref = *t;
    (updating_ ? pending_ : active_).push_back(std::move(t));
    return ref;
  }
  std::vector<std::shared_ptr<Tween>> matching(const TweenId& id) const;

  Context* ctx_;
  Ease defaultEase_ = Ease::OutQuad;
  std::vector<std::shared_ptr<Tween>> active_;
  std::vector<std::shared_ptr<Tween>> pending_;
  bool updating_ = false;
  bool dirty_ = false;
};

}  // namespace engine::tween
