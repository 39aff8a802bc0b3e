#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/object.h"

namespace engine {

class Context;

// A loaded scene: a named list of root objects in sibling order. The context
// owns its scenes; one of them is the persistent scene that holds objects
// surviving scene loads.
class Scene final : public Object {
 public:
  ~Scene() override;

  Context& context() const { return *context_; }
  const std::string& name() const { return name_; }
  bool isPersistent() const { return persistent_; }
  bool isUnloading() const { return unloading_; }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // A root object by name, or a path starting at a root ("Canvas/Panel").
  GameObject* find(std::string_view path) const;
  // Depth-first search of the whole scene.
  GameObject* findDeep(std::string_view name, bool includeInactive = true) const;

  // Per-scene data other modules keep (event system switch, gravity...).
  template <class T>
  T& data() {
    for (auto& d : data_)
      if (auto* t = dynamic_cast<T*>(d.get())) return *t;
    data_.push_back(std::make_unique<T>());
    return static_cast<T&>(*data_.back());
  }

  struct Data {
    virtual ~Data() = default;
  };

 private:
  friend class Context;
  friend class GameObject;
  Scene(Context& ctx, std::string name, bool persistent);

  Context* context_;
  std::string name_;
  bool persistent_;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<Data>> data_;
};

}  // namespace engine
