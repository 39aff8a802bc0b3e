#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/context/system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/random/random.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace engine {

struct ContextDef {
  std::uint64_t randomSeed = 5489u;
  // The scene that is active before any scene was loaded.
  std::string firstSceneName = "Untitled";
  // The app: its name in files and on the network (the data folder, the
  // HTTP user agent) and its title for people (the window, notifications).
  std::string appName = "app";
  std::string appTitle = "App";
};

// The one engine state of a process (of a test, in tests): scenes and their
// objects, time, delayed actions, randomness, the log and the systems. The
// static calls of the game reach it through current().
class Context {
 public:
  explicit Context(const ContextDef& def = {});
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& current();
  static Context* currentOrNull();

  const ContextDef& definition() const { return def_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Logger& log() { return log_; }

  // --- Scenes ---------------------------------------------------------------
  Scene& createScene(std::string name);
  Scene& activeScene() { return *active_; }
  void setActiveScene(Scene& s);
  Scene& persistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* findScene(std::string_view name) const;
  // Destroys every object of the scene now (OnDisable, OnDestroy) and removes
  // it. The persistent scene cannot be unloaded.
  void unloadScene(Scene& s);
  // Called by the scene loader once a scene's objects exist; tells the systems.
  void notifySceneLoaded(Scene& s);

  // --- Objects --------------------------------------------------------------
  // A new active object under parent, or a root of scene (default: the
  // active scene).
  GameObject& createObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
  // The same, but nothing of the new tree is created (no Awake, no OnEnable)
  // until release(): loaders and clones build whole trees this way.
  GameObject& createHeldObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
  void release(GameObject& heldRoot);

  // Deferred to the end of the frame.
  void destroy(GameObject& g);
  void destroy(Component& c);
  void destroy(GameObject& g, float delaySeconds);
  void dontDestroyOnLoad(GameObject& g);
  // Destroys now rather than at the end of the frame. For loaders undoing a
  // held tree they built; never for objects that scripts may be iterating.
  void destroyImmediate(GameObject& g) { destroyNow(g); }

  // Active objects by name, or by a path from a root ("Canvas/Panel").
  GameObject* find(std::string_view nameOrPath) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& s : scenes_)
      for (auto& r : s->roots()) {
        auto part = r->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
      }
    return out;
  }
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (auto& s : scenes_)
      for (auto& r : s->roots())
        if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // --- Frames ---------------------------------------------------------------
  // One frame of realDeltaSeconds (capped at time().maximumDeltaTime).
  void step(float realDeltaSeconds);
  void sendApplicationPause(bool paused);

  // --- Systems --------------------------------------------------------------
  template <class T, class... A>
  T& addSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    systemIndex_[std::type_index(typeid(T))] = s.get();
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* system() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Thread-safe: runs fn on the frame thread at the start of the next frame.
  void post(std::function<void()> fn);

  // Storage behind ContextStatic.
  template <class T>
  T& staticSlot(const void* key, const T& initial) {
    auto it = statics_.find(key);
    if (it == statics_.end()) it = statics_.emplace(key, std::make_unique<Slot<T>>(initial)).first;
    return static_cast<Slot<T>*>(it->second.get())->value;
  }

 private:
  friend class GameObject;
  friend class Component;

  struct SlotBase {
    virtual ~SlotBase() = default;
  };
  template <class T>
  struct Slot : SlotBase {
    explicit Slot(const T& v) : value(v) {}
    T value;
  };

  GameObject& makeObject(std::string name, GameObject* parent, Scene* scene, bool held);
  void registerComponent(Component& c);
  void queueStart(Component& c);
  void destroyNow(GameObject& g);
  void destroyNow(Component& c);
  void runStarts();
  void runPosted();
  void processDestroys();
  void compactUpdateList();
  template <class F>
  void forEachLive(F&& f);

  Logger log_;
  ContextDef def_;
  Context* previous_;
  Time time_;
  Scheduler scheduler_;
  Random random_;
  double fixedAccumulator_ = 0;
  bool shuttingDown_ = false;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;

  std::vector<Component*> updateList_;
  bool updateListDirty_ = false;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Object>> destroyQueue_;

  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemIndex_;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;

  std::unordered_map<const void*, std::unique_ptr<SlotBase>> statics_;
};

}  // namespace engine
