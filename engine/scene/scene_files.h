#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/reflect/type_info.h"

namespace engine {

// The scene and template files of an assets folder: scenes/NAME.json (read
// at every load) and templates/NAME.json (parsed once and shared: a scene
// includes the same template many times). Safe to use from a worker
// thread (background loads parse there).
class SceneFiles {
 public:
  explicit SceneFiles(std::filesystem::path assetsDir);

  const std::filesystem::path& dir() const { return dir_; }
  static std::string sceneFile(const std::string& name) { return "scenes/" + name + ".json"; }
  static std::string templateFile(const std::string& name) { return "templates/" + name + ".json"; }

  // nullptr when there is no such file; throws SceneError for a bad name or
  // a file that is not valid JSON.
  std::shared_ptr<const Json> scene(const std::string& name);
  std::shared_ptr<const Json> templ(const std::string& name);

  // Parses every template a document includes, and theirs, so that building
  // on the frame thread reads no files. Errors are left to the build.
  void preloadTemplates(const Json& doc);

 private:
  std::shared_ptr<const Json> load(const std::string& relative, const std::string& name, bool cache);
  void preload(const Json& node, std::unordered_set<std::string>& seen);

  std::filesystem::path dir_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const Json>> cache_;
};

}  // namespace engine
