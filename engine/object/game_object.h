#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace engine {

class Context;
class Scene;

// A named node of a scene's tree. Children are kept in sibling order; the
// last sibling is drawn on top. Objects are made by a Context (or a scene
// loader) and destroyed through it, at the end of the frame.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  Context& context() const { return *context_; }
  Scene* scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  bool isStatic() const { return static_; }
  void setStatic(bool s) { static_ = s; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Moves this object under parent (nullptr: a root of its scene), keeping
  // its world pose when worldPositionStays.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  bool isChildOf(const GameObject& ancestor) const;
  // A descendant by a path of names separated by '/', such as "Panel/Button".
  GameObject* find(std::string_view path) const;
  // The first descendant (depth first, this object included) with the name.
  GameObject* findDeep(std::string_view name, bool includeInactive = true);

  // Components
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T, class... A>
  T& addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Context;
  friend class Scene;
  friend class Component;
  GameObject(Context& ctx, Scene& scene, std::string name);

  Component& attach(std::unique_ptr<Component> c);
  void refreshActive();
  void activate();
  void deactivate();
  void moveToScene(Scene& s);
  std::unique_ptr<GameObject> detach();
  std::vector<std::unique_ptr<GameObject>>& siblings();

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
  }

  Context* context_;
  Scene* scene_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool static_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // Set while a loader or a clone builds the tree: nothing is created yet.
  bool held_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

}  // namespace engine
