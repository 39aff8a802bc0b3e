/*
 * Runs the frame loop and owns the lifetime of scenes, objects and components. New components
 * enter updateList_ and startQueue_; step() runs their Start once, then calls their per-frame
 * hooks between the systems' hooks. destroy() only marks and queues, and the destroyNow overloads
 * do the teardown when the queue is drained at the end of the frame or a scene is unloaded. Hooks
 * may create or destroy things while a list is being walked, so lists are walked by index, swapped
 * out first or copied, and updateList_ shrinks only as the last act of step().
 */
#include "engine/context/context.h"

#include <algorithm>

namespace engine {

namespace {
// The context the game's static calls reach. Set by the newest context and
// restored when it ends; the one piece of process-wide state.
Context* g_current = nullptr;

// Keeps one failing component from stopping the frame: an exception derived from std::exception is
// logged with the hook and the object, and the caller goes on with the next component.
template <class F>
void guardedHook(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    logError("{} of a component on '{}' failed: {}", hook, c.name(), ex.what());
  }
}

// Preorder, so a parent comes before its children; destroyNow relies on this for its OnDestroy
// order. The pointers are borrowed and hold only while no object of the tree is freed.
void collectSubtree(GameObject& g, std::vector<GameObject*>& out) {
  out.push_back(&g);
  for (auto& c : g.children()) collectSubtree(*c, out);
}
}  // namespace

Context::Context(const ContextDef& def)
    : def_(def), previous_(g_current), scheduler_(time_), random_(def.randomSeed) {
  // Set before the first scene is made, so that code reached from here on already finds this
  // context through current().
  g_current = this;
  auto persistent = std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", true));
  persistent_ = persistent.get();
  // The persistent scene goes in first and is never unloaded, so it stays at index 0; the
  // destructor's loop counts on that.
  scenes_.push_back(std::move(persistent));
  active_ = &createScene(def.firstSceneName);
}

Context::~Context() {
  // Scenes first (their objects' OnDestroy may still use the systems), the
  // persistent one last.
  shuttingDown_ = true;
  while (scenes_.size() > 1) unloadScene(*scenes_.back());
  // Copied because destroyNow takes each root out of roots_, which would upset a loop over it.
  std::vector<GameObject*> roots;
  for (auto& r : persistent_->roots_) roots.push_back(r.get());
  for (auto* r : roots) destroyNow(*r);
  scheduler_.cancelAll();
  systems_.clear();
  scenes_.clear();
  statics_.clear();
  // Restored last, so hooks run by the teardown above still reach this context. If a newer context
  // has become current, it is left in place.
  if (g_current == this) g_current = previous_;
}

Context& Context::current() {
  if (!g_current) {
    fmt::print(stderr, "no engine context exists\n");
    std::abort();
  }
  return *g_current;
}

Context* Context::currentOrNull() { return g_current; }

// --- Scenes -----------------------------------------------------------------

Scene& Context::createScene(std::string name) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false)));
  return *scenes_.back();
}

void Context::setActiveScene(Scene& s) {
  if (s.persistent_) {
    logWarning("the persistent scene cannot be the active scene");
    return;
  }
  active_ = &s;
}

Scene* Context::findScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (!s->persistent_ && s->name() == name) return s.get();
  return nullptr;
}

void Context::unloadScene(Scene& s) {
  if (s.persistent_) {
    logWarning("the persistent scene cannot be unloaded");
    return;
  }
  // A hook run below may ask to unload the same scene again; the flag ends that nested call.
  if (s.unloading_) return;
  s.unloading_ = true;
  // By index, since a hook may add a system and make the vector reallocate.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading(s);
  while (!s.roots_.empty()) destroyNow(*s.roots_.back());
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &s; });
  std::unique_ptr<Scene> doomed = std::move(*it);
  scenes_.erase(it);
  if (active_ == &s) {
    active_ = nullptr;
    // No break, so the last remaining scene wins: with persistent, A, B and C, unloading the
    // active C makes B active.
    for (auto& other : scenes_)
      if (!other->persistent_) active_ = other.get();
    // There must be an active scene for makeObject to fall back on. During shutdown no replacement
    // is made, otherwise the destructor's loop would never get down to one scene.
    if (!active_ && !shuttingDown_) active_ = &createScene("Untitled");
  }
  doomed->markDead();
}

void Context::notifySceneLoaded(Scene& s) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneLoaded(s);
}

// --- Objects ----------------------------------------------------------------

GameObject& Context::makeObject(std::string name, GameObject* parent, Scene* scene, bool held) {
  // A parent decides the scene, even when another scene is passed.
  Scene& target = parent ? *parent->scene_ : (scene ? *scene : *active_);
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, target, std::move(name)));
  // Taken before obj is moved into its parent's or scene's list, after which obj is null.
  GameObject& ref = *obj;
  ref.held_ = held;
  ref.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(obj));
  else
    target.roots_.push_back(std::move(obj));
  if (parent && parent->transform().isRect()) ref.transform().setIsRect(true);
  // Comes after the held flag, the parent link and the rect setting, because activation depends on
  // the finished state of the object.
  ref.refreshActive();
  return ref;
}

GameObject& Context::createObject(std::string name, GameObject* parent, Scene* scene) {
  return makeObject(std::move(name), parent, scene, false);
}

GameObject& Context::createHeldObject(std::string name, GameObject* parent, Scene* scene) {
  return makeObject(std::move(name), parent, scene, true);
}

void Context::release(GameObject& heldRoot) {
  if (!heldRoot.held_) return;
  heldRoot.held_ = false;
  heldRoot.refreshActive();
}

void Context::destroy(GameObject& g) {
  if (g.destroyPending_ || !g.alive()) return;
  std::vector<GameObject*> all;
  collectSubtree(g, all);
  // Owned delayed work stops at the request, not at the end of the frame.
  for (auto* o : all) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) {
      c->destroyPending_ = true;
      scheduler_.cancelOwnedBy(c.get());
    }
  }
  // Only the top object is queued, since destroyNow takes the subtree with it. The pending marks
  // make later requests for its present children return early.
  destroyQueue_.emplace_back(static_cast<Object*>(&g));
}

void Context::destroy(Component& c) {
  if (c.destroyPending_ || !c.alive()) return;
  c.destroyPending_ = true;
  scheduler_.cancelOwnedBy(&c);
  destroyQueue_.emplace_back(static_cast<Object*>(&c));
}

void Context::destroy(GameObject& g, float delaySeconds) {
  Handle<GameObject> h(g);
  // The handle covers an object that dies before the delay is over: it then gives null and nothing
  // happens.
  scheduler_.after(nullptr, delaySeconds, [this, h] {
    if (GameObject* o = h.get()) destroy(*o);
  });
}

// Works on the whole tree: asking for a child moves its topmost ancestor and everything below it.
void Context::dontDestroyOnLoad(GameObject& g) {
  GameObject* root = &g;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_) return;
  auto self = root->detach();
  persistent_->roots_.push_back(std::move(self));
  root->moveToScene(*persistent_);
}

GameObject* Context::find(std::string_view nameOrPath) const {
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (auto& s : scenes_) {
    // A name with a slash is resolved as a path, any other is searched for in depth. An inactive
    // result does not end the search; the next scene is tried.
    GameObject* g = isPath ? s->find(nameOrPath) : s->findDeep(nameOrPath, false);
    if (g && g->activeInHierarchy()) return g;
  }
  return nullptr;
}

void Context::registerComponent(Component& c) {
  // The slot is the component's index in updateList_, so destruction can clear the entry without a
  // search. compactUpdateList must rewrite it whenever entries move.
  c.slot_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
}

void Context::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(c);
}

void Context::destroyNow(Component& c) {
  if (!c.alive()) return;
  GameObject& g = *c.gameObject_;
  scheduler_.cancelOwnedBy(&c);
  c.runDisable();
  if (c.awoken_) guardedHook(c, "OnDestroy", [&] { c.OnDestroy(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->componentDestroyed(c);
  scheduler_.cancelOwnedBy(&c);  // OnDestroy may have scheduled more
  if (c.slot_ >= 0) {
    // Cleared rather than erased, because forEachLive may be in the middle of the list and the
    // other slots must stay valid.
    updateList_[static_cast<size_t>(c.slot_)] = nullptr;
    updateListDirty_ = true;
  }
  c.markDead();
  auto it = std::find_if(g.components_.begin(), g.components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != g.components_.end()) {
    // Taken out of the vector before it is freed, so the component's destructor runs when the list
    // no longer holds it.
    std::unique_ptr<Component> doomed = std::move(*it);
    g.components_.erase(it);
  }
}

void Context::destroyNow(GameObject& g) {
  if (!g.alive()) return;
  std::vector<GameObject*> all;
  collectSubtree(g, all);
  for (auto* o : all) o->destroyPending_ = true;
  // Done while the whole tree is still alive and linked, so disabling comes before the first
  // OnDestroy below.
  if (g.activeInHierarchy_) g.deactivate();
  // OnDestroy parent first, then children; everything is still reachable.
  for (auto* o : all) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.alive()) continue;
      scheduler_.cancelOwnedBy(&c);
      if (c.awoken_) guardedHook(c, "OnDestroy", [&] { c.OnDestroy(); });
      for (size_t k = 0; k < systems_.size(); ++k) systems_[k]->componentDestroyed(c);
    }
  }
  // OnDestroy may have added children or components; they go too.
  all.clear();
  collectSubtree(g, all);
  for (auto* o : all) {
    for (auto& c : o->components_) {
      scheduler_.cancelOwnedBy(c.get());
      if (c->slot_ >= 0) updateList_[static_cast<size_t>(c->slot_)] = nullptr;
      c->markDead();
    }
    o->markDead();
  }
  updateListDirty_ = true;
  // Detaching hands over ownership; the tree is freed when this pointer goes out of scope, after
  // each object in it was marked dead and its update entries were cleared.
  std::unique_ptr<GameObject> doomed = g.detach();
}

void Context::processDestroys() {
  // Destruction may request more destruction; run until none is left.
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> batch;
    // Swapped out so that requests made by OnDestroy land in an empty queue and do not disturb
    // this loop; the outer loop picks them up.
    batch.swap(destroyQueue_);
    for (auto& h : batch) {
      Object* o = h.get();
      if (!o) continue;
      if (auto* g = dynamic_cast<GameObject*>(o))
        destroyNow(*g);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroyNow(*c);
    }
  }
}

// Closes the gaps while keeping the order: A, null, B becomes A, B, and B's slot goes from 2 to 1.
void Context::compactUpdateList() {
  if (!updateListDirty_) return;
  updateListDirty_ = false;
  size_t w = 0;
  for (size_t r = 0; r < updateList_.size(); ++r) {
    Component* c = updateList_[r];
    if (!c) continue;
    c->slot_ = static_cast<int>(w);
    updateList_[w++] = c;
  }
  updateList_.resize(w);
}

// --- Frames -----------------------------------------------------------------

template <class F>
void Context::forEachLive(F&& f) {
  size_t n = updateList_.size();  // components added meanwhile wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroyPending_) continue;
    GameObject& g = *c->gameObject_;
    if (!g.activeInHierarchy_ || g.destroyPending_) continue;
    f(*c);
  }
}

void Context::runStarts() {
  if (startQueue_.empty()) return;
  std::vector<Handle<Component>> queue;
  // Components queued by a Start go into the fresh queue and wait for the next frame.
  queue.swap(startQueue_);
  for (auto& h : queue) {
    Component* c = h.get();
    if (!c) continue;
    // Cleared before the checks, so a component skipped for being switched off can be queued
    // again.
    c->startQueued_ = false;
    if (c->started_) continue;
    // Switched off meanwhile: it starts after it is switched on again.
    if (!c->isActiveAndEnabled()) continue;
    if (c->destroyPending_ || c->gameObject_->destroyPending_) continue;
    c->started_ = true;
    guardedHook(*c, "Start", [&] { c->Start(); });
  }
}

void Context::runPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postMutex_);
    // The lock covers only the swap. The work runs unlocked, so it may call post() itself without
    // deadlock; what it posts runs next frame.
    work.swap(posted_);
  }
  for (auto& fn : work) fn();
}

void Context::post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void Context::step(float realDeltaSeconds) {
  // Negative time counts as zero. The unscaled time uses this capped value too, so it falls behind
  // the wall clock after a long stall.
  float dt = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  runPosted();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beginFrame();
  runStarts();

  fixedAccumulator_ += time_.deltaTime;
  const double fixed = time_.fixedDeltaTime;
  // Runs as many fixed steps as the accumulated time holds and carries the rest over: 0.05 s at a
  // step of 0.02 s gives two steps and leaves 0.01 s. The small tolerance lets a sum that rounding
  // left just under a full step still count. With a time scale of zero nothing accumulates, while
  // Update goes on.
  while (fixed > 0 && fixedAccumulator_ + 1e-9 >= fixed) {
    fixedAccumulator_ -= fixed;
    time_.inFixedStep = true;
    forEachLive([](Component& c) { guardedHook(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(static_cast<float>(fixed));
    time_.fixedTime += fixed;
    time_.inFixedStep = false;
  }

  forEachLive([](Component& c) { guardedHook(c, "Update", [&] { c.Update(); }); });
  scheduler_.tick();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterUpdate();
  forEachLive([](Component& c) { guardedHook(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateUpdate();
  scheduler_.endOfFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->endFrame();
  processDestroys();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterDestroy();
  // A second pass, for destruction requested by the afterDestroy hooks, so it does not wait for
  // the next frame.
  processDestroys();
  compactUpdateList();
}

void Context::sendApplicationPause(bool paused) {
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    // Unlike forEachLive this does not ask for started_, so a component still waiting for its
    // Start hears of the pause.
    if (!c || !c->awoken_ || !c->isActiveAndEnabled() || c->destroyPending_) continue;
    guardedHook(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

}  // namespace engine
