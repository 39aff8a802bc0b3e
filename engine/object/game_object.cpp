/*
 * Maintains the object tree and carries active state down through it. Each node is owned by its
 * parent's child list or, for a root, by its scene's root list. Changes to the active flag or the
 * parent end in refreshActive(), which starts activate() or deactivate() only when the effective
 * state differs. Those two walk the subtree and run component hooks, which may themselves change
 * the tree or the state.
 */
#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/context/context.h"

namespace engine {

GameObject::GameObject(Context& ctx, Scene& scene, std::string name)
    : context_(&ctx), scene_(&scene), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  auto& list = siblings();
  int from = siblingIndex();
  if (from < 0) return;
  // Out-of-range indices go to the nearest end. The target counts positions after removal: in A,
  // B, C, D, moving A to 2 gives B, C, A, D.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (to == from) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

// Hands ownership to the caller, so dropping the result destroys the object. It finds the list
// through parent_, which must still name the old parent.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = siblings();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) {
      auto self = std::move(list[i]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return self;
    }
  }
  return nullptr;
}

void GameObject::moveToScene(Scene& s) {
  scene_ = &s;
  for (auto& c : children_) c->moveToScene(s);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuses a move that would make a cycle, where the subtree would own itself and parent walks
  // would never end.
  if (newParent && (newParent == this || newParent->isChildOf(*this))) {
    logWarning("cannot move '{}' under its own descendant '{}'", name_, newParent->name());
    return;
  }
  // Taken before the parent changes, so that setWorldPose can restore it afterwards.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();

  auto self = detach();
  // A new root stays in its current scene; otherwise the new parent's scene is adopted by the
  // whole subtree.
  Scene& target = newParent ? *newParent->scene_ : *scene_;
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    target.roots_.push_back(std::move(self));
  if (&target != scene_) moveToScene(target);

  if (worldPositionStays) transform_.setWorldPose(pos, rot, scale);
  refreshActive();
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* g = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/Panel//Button" equals "Panel/Button".
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& c : g->children_)
      if (c->name_ == part) {
        // The first sibling with the name is final: if it lacks the rest of the path, a later
        // namesake is not tried.
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    g = next;
  }
  // A path with no names in it never leaves this object and counts as not found.
  return g == this ? nullptr : const_cast<GameObject*>(g);
}

GameObject* GameObject::findDeep(std::string_view n, bool includeInactive) {
  // Skips the whole subtree, since descendants of an inactive object are inactive too.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (name_ == n) return this;
  for (auto& c : children_)
    if (GameObject* g = c->findDeep(n, includeInactive)) return g;
  return nullptr;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.gameObject_ = this;
  components_.push_back(std::move(c));
  context_->registerComponent(ref);
  if (activeInHierarchy_) {
    ref.runAwake();
    // Checked again because Awake may have switched the object off or destroyed the component. On
    // an inactive object both hooks wait for activate().
    if (ref.enabled_ && activeInHierarchy_ && ref.alive()) ref.runEnable();
  }
  return ref;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActive();
}

void GameObject::refreshActive() {
  // A parent that is off keeps this object off whatever its own flag says, so setActive(true)
  // there only records the wish.
  bool should = activeSelf_ && !held_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (should == activeInHierarchy_) return;
  if (should)
    activate();
  else
    deactivate();
}

void GameObject::activate() {
  // Set first, so that a component added by a hook is started by attach(); when the loop reaches
  // it, its flags make the second calls do nothing.
  activeInHierarchy_ = true;
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending()) continue;
    c->runAwake();
    if (!activeInHierarchy_) return;  // a hook switched us off again
    if (c->enabled_) c->runEnable();
    if (!activeInHierarchy_) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    // Children switched off themselves stay off, and those a hook has already activated are not
    // run twice.
    if (ch->activeSelf_ && !ch->held_ && !ch->activeInHierarchy_) ch->activate();
    if (!activeInHierarchy_) return;
  }
}

void GameObject::deactivate() {
  // Cleared before the hooks, so OnDisable already sees the object as inactive. The children's
  // activeSelf_ is left alone, which lets a later activate() bring back just those that were on.
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Runs for disabled components too, and before OnDisable.
    context_->scheduler().cancelOwnedBy(c);
    c->runDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    if (ch->activeInHierarchy_) ch->deactivate();
  }
}

}  // namespace engine
