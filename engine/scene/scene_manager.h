#pragma once

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/context/system.h"
#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/scene/scene_error.h"

namespace engine {

class Context;
class Scene;
class SceneFiles;
class TypeRegistry;

struct SceneManagerDef {
  // The folder holding scenes/ and templates/.
  std::filesystem::path assetsDir;
};

// A background load. The frame thread switches to the scene once the file
// is parsed, activation is allowed and every load started before it has
// switched.
class LoadOperation {
 public:
  const std::string& sceneName() const { return name_; }
  // Switched to the scene, or failed.
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // While false the old scene keeps running after the parse has finished.
  void setAllowSceneActivation(bool on) { allow_ = on; }
  bool allowSceneActivation() const { return allow_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::future<void> parse_;
  std::shared_ptr<const nlohmann::json> doc_;
  std::string parseError_;
  std::string error_;
  bool done_ = false;
  bool waited_ = false;  // a finishParsing saw its parse end
  std::atomic<bool> allow_{true};
};

// Loads scenes by name. A load "at once" takes effect at the end of the
// current frame (after deferred destruction), never inside the caller; a
// background load leaves the old scene running until its switch. At a switch
// the new scene is built held and checked first (a bad file leaves the old
// scene untouched), then the old scene is destroyed, then the new objects
// are created, then the scene-loaded event fires. Objects in the persistent
// scene survive. A load asked for by an object of the old scene while it is
// being unloaded is ignored (with a log line): leaving a scene starts nothing.
// A load at once asked for while background loads wait goes first. The
// manager also lets the context's animators reach every registered field.
class SceneManager : public System {
 public:
  SceneManager(Context& ctx, SceneManagerDef def, std::shared_ptr<const TypeRegistry> types);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void loadScene(const std::string& name);
  std::shared_ptr<LoadOperation> loadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const;
  // Blocks until every waiting background load has been read and parsed, so
  // that each switches at the end of a frame the caller can name (the
  // headless harness calls it at every frame's start).
  void finishParsing();
  // Framed loads (headless): a background load switches only once a
  // finishParsing has waited for it, never at the end of the frame that
  // started it, however fast its parse, so it takes the same frames on every
  // run.
  void setFramedLoads(bool on) { framedLoads_ = on; }
  // While held, background loads wait after their parse and the old scene
  // runs on (tests of what happens during a load).
  void holdBackgroundLoads(bool hold) { holdBackground_ = hold; }
  // The message of the last load that failed (empty when none did).
  const std::string& lastError() const { return lastError_; }

  // Fires after a switch, once the new objects were created.
  Event<Scene&> sceneLoaded;

  // At every load, when no object named objectName exists in the new scene
  // or the persistent one, an instance of templateName joins the new scene
  // (the managers a scene opened directly needs).
  void includeWhenAbsent(std::string objectName, std::string templateName);

  // An instance of a template under parent (a root of the active scene when
  // null), at worldPosition with no rotation when given, created before this
  // returns. Throws SceneError.
  GameObject& instantiate(const TemplateRef& t, GameObject* parent = nullptr,
                          std::optional<Vec3> worldPosition = std::nullopt);
  // The same; returns the root's T (throws when the root has none).
  template <class T>
  T& instantiate(const TemplateRef& t, GameObject* parent = nullptr, std::optional<Vec3> worldPosition = std::nullopt) {
    GameObject& g = instantiate(t, parent, worldPosition);
    if (T* c = g.getComponent<T>()) return *c;
    throw SceneError(t.name, "", "", "the template's root lacks the requested component");
  }
  // A deep clone of a live object (see cloneObject).
  GameObject& instantiate(GameObject& original, GameObject* parent = nullptr,
                          std::optional<Vec3> worldPosition = std::nullopt);
  // Clones original's object; returns the copy of original.
  template <class T>
  T& instantiate(T& original, GameObject* parent = nullptr, std::optional<Vec3> worldPosition = std::nullopt) {
    return static_cast<T&>(cloneFor(original, parent, worldPosition));
  }

  const TypeRegistry& types() const { return *types_; }
  SceneFiles& files() { return *files_; }

  void afterDestroy() override;

 private:
  struct Rule {
    std::string objectName, templateName;
  };
  Component& cloneFor(Component& original, GameObject* parent, std::optional<Vec3> worldPosition);
  bool switchTo(const std::string& name, const nlohmann::json& doc);

  Context& ctx_;
  std::shared_ptr<const TypeRegistry> types_;
  std::shared_ptr<SceneFiles> files_;
  std::optional<std::string> pendingNow_;
  std::deque<std::shared_ptr<LoadOperation>> queue_;
  std::vector<Rule> rules_;
  std::string lastError_;
  bool switching_ = false;
  bool unloadingOld_ = false;
  bool holdBackground_ = false;
  bool framedLoads_ = false;
};

}  // namespace engine
