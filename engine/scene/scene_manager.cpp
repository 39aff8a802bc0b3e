/*
 * Switches scenes at the end of a frame and creates objects from templates or live originals. A
 * request only records a name or queues a LoadOperation whose file a worker parses; afterDestroy
 * later picks up at most one of them and hands it to switchTo. The instantiate methods act at
 * once, in the active scene when no parent is given. The flags switching_ and unloadingOld_ mark
 * the stages of a switch and turn away calls that arrive in the middle of it.
 */
#include "engine/scene/scene_manager.h"

#include <chrono>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/animation_link.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"

namespace engine {

SceneManager::SceneManager(Context& ctx, SceneManagerDef def, std::shared_ptr<const TypeRegistry> types)
    : ctx_(ctx), types_(std::move(types)), files_(std::make_shared<SceneFiles>(std::move(def.assetsDir))) {
  // Animators of loaded scenes key any registered field and call any
  // registered method.
  linkAnimationToRegistry(AnimationSystem::of(ctx).bindings(), types_);
}

SceneManager::~SceneManager() {
  // The worker writes into the operation through a raw pointer. parse_ is declared before doc_ and
  // parseError_, so the blocking destructor of the future would run only after those two are gone;
  // the wait has to come first.
  for (auto& op : queue_)
    if (op->parse_.valid()) op->parse_.wait();
}

void SceneManager::loadScene(const std::string& name) {
  if (unloadingOld_) {
    logWarning("load of scene '{}' asked while the old scene unloads: ignored", name);
    return;
  }
  // A second request in the same frame replaces the first: the last name wins.
  pendingNow_ = name;
}

std::shared_ptr<LoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<LoadOperation>();
  op->name_ = name;
  if (unloadingOld_) {
    logWarning("load of scene '{}' asked while the old scene unloads: ignored", name);
    // The caller gets an operation that is already done and failed; it never enters the queue.
    op->error_ = "asked while the old scene unloads";
    op->done_ = true;
    return op;
  }
  // The worker holds its own share of the files. The raw pointer stays valid because queue_ keeps
  // the operation until its parse has ended.
  std::shared_ptr<SceneFiles> files = files_;
  LoadOperation* raw = op.get();
  // Only the worker writes doc_ and parseError_ until the future is ready.
  op->parse_ = std::async(std::launch::async, [files, raw, name] {
    try {
      raw->doc_ = files->scene(name);
      if (!raw->doc_)
        raw->parseError_ = SceneError(SceneFiles::sceneFile(name), "", "", "no such scene").what();
      else
        files->preloadTemplates(*raw->doc_);
    } catch (const std::exception& e) {
      raw->parseError_ = e.what();
    }
  });
  queue_.push_back(op);
  return op;
}

void SceneManager::finishParsing() {
  for (auto& op : queue_) {
    // wait leaves the future valid; the get in afterDestroy is what uses it up.
    if (op->parse_.valid()) op->parse_.wait();
    op->waited_ = true;
  }
}

const std::string& SceneManager::activeSceneName() const { return ctx_.activeScene().name(); }

void SceneManager::includeWhenAbsent(std::string objectName, std::string templateName) {
  rules_.push_back({std::move(objectName), std::move(templateName)});
}

void SceneManager::afterDestroy() {
  if (switching_) return;
  // At most one switch per frame, so each loaded scene runs at least once.
  if (pendingNow_) {
    std::string name = std::move(*pendingNow_);
    // Cleared before the load, so a scene that fails is not tried again every frame.
    pendingNow_.reset();
    std::shared_ptr<const Json> doc;
    try {
      doc = files_->scene(name);
      if (!doc) throw SceneError(SceneFiles::sceneFile(name), "", "", "no such scene");
    } catch (const SceneError& e) {
      lastError_ = e.what();
      logError("cannot load scene '{}': {}", name, e.what());
      return;
    }
    switchTo(name, *doc);
    return;
  }
  if (queue_.empty() || holdBackground_) return;
  // Operations switch in the order they were queued: the front one holds back the others, even
  // when their files are parsed.
  auto op = queue_.front();
  if (framedLoads_ && !op->waited_) return;
  // A zero wait only polls, so the frame does not block on the worker.
  if (op->parse_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  if (!op->allow_) return;
  op->parse_.get();
  queue_.pop_front();
  if (!op->parseError_.empty()) {
    op->error_ = op->parseError_;
    lastError_ = op->error_;
    logError("cannot load scene '{}': {}", op->name_, op->error_);
  } else if (!switchTo(op->name_, *op->doc_)) {
    // switchTo has just put the reason in lastError_, so failed() turns true for this operation.
    op->error_ = lastError_;
  }
  // The caller may keep the operation for long; the parsed document is of no more use.
  op->doc_.reset();
  op->done_ = true;
}

bool SceneManager::switchTo(const std::string& name, const Json& doc) {
  // Sets a flag for a scope and clears it on the way out, by return or by exception.
  struct Flag {
    bool& f;
    explicit Flag(bool& x) : f(x) { f = true; }
    ~Flag() { f = false; }
  } switching(switching_);

  Scene& staged = ctx_.createScene(name);
  std::vector<GameObject*> roots;
  try {
    SceneBuilder builder(ctx_, *types_, *files_);
    roots = builder.buildScene(name, doc, staged);
    // Runs after the scene's own objects are staged, so an object from the scene file or from an
    // earlier rule's template keeps a later template out.
    for (auto& r : rules_) {
      if (ctx_.persistentScene().findDeep(r.objectName) || staged.findDeep(r.objectName)) continue;
      roots.push_back(&builder.buildTemplate(r.templateName, nullptr, &staged));
    }
  } catch (const SceneError& e) {
    lastError_ = e.what();
    logError("cannot load scene '{}': {}", name, e.what());
    ctx_.unloadScene(staged);
    return false;
  }

  // The old scene goes first: handles into it read empty from here on.
  std::vector<Scene*> old;
  // Gathered into a list of its own, so that the unloading below does not happen while
  // ctx_.scenes() is being walked.
  for (auto& s : ctx_.scenes())
    if (!s->isPersistent() && s.get() != &staged) old.push_back(s.get());
  {
    Flag unloading(unloadingOld_);
    for (Scene* s : old) ctx_.unloadScene(*s);
  }
  // Set before the release, so that code woken by it already finds the new scene active.
  ctx_.setActiveScene(staged);

  // Releasing one root can run code that destroys another; its handle then reads null where a raw
  // pointer would dangle.
  std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
  for (auto& h : handles)
    if (GameObject* g = h.get()) ctx_.release(*g);
  lastError_.clear();
  ctx_.notifySceneLoaded(staged);
  sceneLoaded.invoke(staged);
  return true;
}

GameObject& SceneManager::instantiate(const TemplateRef& t, GameObject* parent, std::optional<Vec3> worldPosition) {
  if (t.empty()) throw SceneError("", "", "", "instantiate of an empty template reference");
  SceneBuilder builder(ctx_, *types_, *files_);
  GameObject& root = builder.buildTemplate(t.name, parent, parent ? nullptr : &ctx_.activeScene());
  if (worldPosition) {
    // Placed while still held, so Awake and OnEnable already see the final position. A given
    // position also replaces the template's own rotation.
    root.transform().setPosition(*worldPosition);
    root.transform().setRotation(Quat::identity());
  }
  ctx_.release(root);
  return root;
}

GameObject& SceneManager::instantiate(GameObject& original, GameObject* parent, std::optional<Vec3> worldPosition) {
  return *cloneObject(ctx_, *types_, original, parent, parent ? nullptr : &ctx_.activeScene(), worldPosition).root;
}

Component& SceneManager::cloneFor(Component& original, GameObject* parent, std::optional<Vec3> worldPosition) {
  CloneResult r = cloneObject(ctx_, *types_, original.gameObject(), parent,
                              parent ? nullptr : &ctx_.activeScene(), worldPosition);
  // The map leads from each original to its copy; at throws when the component has no copy.
  return static_cast<Component&>(*r.map.at(&original));
}

}  // namespace engine
