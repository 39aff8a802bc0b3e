/*
 * Reads and parses the JSON files of the assets folder. Scenes are read afresh at each request,
 * while templates go through a cache guarded by the mutex, which the frame thread and background
 * parses share. preloadTemplates fills that cache ahead of a build by following template
 * references from document to document.
 */
#include "engine/scene/scene_files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/scene/scene_error.h"

namespace engine {

SceneFiles::SceneFiles(std::filesystem::path assetsDir) : dir_(std::move(assetsDir)) {}

namespace {
// Names come from data and from callers: keep them inside the folder.
bool validName(const std::string& n) {
  // Refusing a leading dot also rules out '..'.
  if (n.empty() || n.front() == '.') return false;
  for (char ch : n)
    if (ch == '/' || ch == '\\' || ch == '\0') return false;
  return true;
}
}  // namespace

std::shared_ptr<const Json> SceneFiles::load(const std::string& relative, const std::string& name, bool cache) {
  if (!validName(name)) throw SceneError(relative, "", "", fmt::format("'{}' is not a valid name", name));
  if (cache) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(relative);
    if (it != cache_.end()) return it->second;
  }
  std::ifstream in(dir_ / relative, std::ios::binary);
  // A file that does not open is not cached, so a later call tries it again.
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  std::shared_ptr<const Json> doc;
  try {
    // The last two arguments make the parser throw on bad input and accept comments in the file.
    doc = std::make_shared<const Json>(Json::parse(text.str(), nullptr, true, true));
  } catch (const Json::exception& e) {
    throw SceneError(relative, "", "", fmt::format("not valid JSON: {}", e.what()));
  }
  if (!cache) return doc;
  std::lock_guard lock(mutex_);
  // The lock is not held while parsing, so two threads may parse the same template; emplace keeps
  // the first result and both callers get that one.
  return cache_.emplace(relative, std::move(doc)).first->second;
}

std::shared_ptr<const Json> SceneFiles::scene(const std::string& name) { return load(sceneFile(name), name, false); }
std::shared_ptr<const Json> SceneFiles::templ(const std::string& name) { return load(templateFile(name), name, true); }

void SceneFiles::preloadTemplates(const Json& doc) {
  std::unordered_set<std::string> seen;
  preload(doc, seen);
}

void SceneFiles::preload(const Json& node, std::unordered_set<std::string>& seen) {
  if (node.is_object()) {
    auto it = node.find("template");
    // Each name is followed once, so templates that include each other do not recurse for ever.
    if (it != node.end() && it->is_string() && seen.insert(it->get<std::string>()).second) {
      try {
        if (auto t = templ(it->get<std::string>())) preload(*t, seen);
      } catch (const SceneError&) {
      }
    }
    for (auto& [k, v] : node.items())
      if (v.is_structured()) preload(v, seen);
  } else if (node.is_array()) {
    for (auto& v : node) preload(v, seen);
  }
}

}  // namespace engine
