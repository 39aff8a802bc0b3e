#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"

namespace engine {

class Context;
class Scene;
class SceneFiles;
class TypeRegistry;

// Builds object trees from scene and template files (the format is in
// FORMAT.md). Everything is built held: no Awake, no OnEnable until the
// caller releases the roots. On any error what was built is destroyed again
// and a SceneError names the file, the object path and the field.
class SceneBuilder {
 public:
  SceneBuilder(Context& ctx, const TypeRegistry& types, SceneFiles& files);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // The roots of scene `name` (its parsed document), held, in `into`.
  std::vector<GameObject*> buildScene(const std::string& name, const Json& doc, Scene& into);
  // An instance of template `name`, held, under parent (or a root of scene).
  GameObject& buildTemplate(const std::string& name, GameObject* parent, Scene* scene);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
