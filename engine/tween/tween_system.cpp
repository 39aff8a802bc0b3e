/*
 * Holds the tweens of a context in two lists and advances them once per frame. New tweens go to
 * active_, or to pending_ while afterUpdate() is walking active_, and the calls by id search both.
 * Tweens that are killed or have a parent are passed over at once, but leave the lists only in
 * afterUpdate().
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/context/context.h"

namespace engine::tween {

TweenSystem::TweenSystem(Context& ctx) : ctx_(&ctx) {}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::of(Context& ctx) {
  if (auto* s = ctx.system<TweenSystem>()) return *s;
  return ctx.addSystem<TweenSystem>(ctx);
}

TweenSystem& TweenSystem::current() { return of(Context::current()); }

// Hands out shared copies, not a view of the lists. Acting on a tween may run a callback that adds
// another, which can reallocate active_; the copies keep the caller's loop valid and its tweens
// alive.
std::vector<std::shared_ptr<Tween>> TweenSystem::matching(const TweenId& id) const {
  std::vector<std::shared_ptr<Tween>> out;
  for (const auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && !t->parent_ && t->matches(id)) out.push_back(t);
  return out;
}

int TweenSystem::kill(const TweenId& id, bool complete) {
  auto found = matching(id);
  for (auto& t : found) t->kill(complete);
  return static_cast<int>(found.size());
}

// Counts the tweens matched, so one that was already paused counts as well.
int TweenSystem::pause(const TweenId& id) {
  auto found = matching(id);
  for (auto& t : found) t->pause();
  return static_cast<int>(found.size());
}

int TweenSystem::play(const TweenId& id) {
  auto found = matching(id);
  for (auto& t : found) t->play();
  return static_cast<int>(found.size());
}

int TweenSystem::restart(const TweenId& id, bool includeDelay) {
  auto found = matching(id);
  for (auto& t : found) t->restart(includeDelay);
  return static_cast<int>(found.size());
}

int TweenSystem::killAll(bool complete) {
  std::vector<std::shared_ptr<Tween>> all;
  for (const auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && !t->parent_) all.push_back(t);
  for (auto& t : all) t->kill(complete);
  return static_cast<int>(all.size());
}

// With alsoPlaying a paused tween does not count; without it, being alive is enough.
bool TweenSystem::isTweening(const TweenId& id, bool alsoPlaying) const {
  for (const auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && !t->parent_ && t->matches(id) && (!alsoPlaying || t->playing_)) return true;
  return false;
}

std::vector<TweenRef> TweenSystem::tweens(const TweenId& id) const {
  std::vector<TweenRef> out;
  for (auto& t : matching(id)) out.emplace_back(*t);
  return out;
}

// The list sizes would be too high, since dead and nested entries stay in them until the next
// clean-up.
std::size_t TweenSystem::activeCount() const {
  std::size_t n = 0;
  for (const auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (!t->killed_ && !t->parent_) ++n;
  return n;
}

void TweenSystem::afterUpdate() {
  const float dt = ctx_->time().deltaTime;
  const float realDt = ctx_->time().unscaledDeltaTime;
  updating_ = true;
  // While updating_ is set, add() fills pending_ instead, so active_ neither grows nor moves and
  // the reference t stays valid through advance().
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *active_[i];
    // A tween advanced earlier in this loop may have killed or nested this one.
    if (t.killed_ || t.parent_) continue;
    t.advance(t.unscaled_ ? realDt : dt);
  }
  updating_ = false;
  if (dirty_) {
    dirty_ = false;
    std::erase_if(active_, [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->parent_; });
  }
  // Joining after the loop means that a tween made by a callback in frame 10 is first advanced in
  // frame 11. One killed in the meantime is dropped here.
  if (!pending_.empty()) {
    for (auto& t : pending_)
      if (!t->killed_ && !t->parent_) active_.push_back(std::move(t));
    pending_.clear();
  }
}

}  // namespace engine::tween
