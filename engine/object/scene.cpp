/*
 * Resolves object lookups in a loaded scene by walking its roots in sibling order and passing the
 * rest of the search down to each root.
 */
#include "engine/object/scene.h"

namespace engine {

Scene::Scene(Context& ctx, std::string name, bool persistent)
    : context_(&ctx), name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

GameObject* Scene::find(std::string_view path) const {
  std::string_view head = path;
  std::string_view rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (rest.empty()) return r.get();
    // Roots may share a name, so a miss under one moves on to the next.
    if (GameObject* g = r->find(rest)) return g;
  }
  return nullptr;
}

GameObject* Scene::findDeep(std::string_view name, bool includeInactive) const {
  for (auto& r : roots_)
    if (GameObject* g = r->findDeep(name, includeInactive)) return g;
  return nullptr;
}

}  // namespace engine
