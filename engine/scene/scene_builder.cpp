/*
 * Builds live objects from scene and template JSON. A recursive descent creates objects, sets
 * their properties and reads component fields through the codecs; work the codecs defer, such as
 * references to other objects, is queued and run once the whole tree exists. Each file being read
 * has a scope that decides where its paths resolve and how its errors are worded. If anything
 * throws, the objects made so far are destroyed and the exception goes on. The state belongs to
 * one build at a time, so a builder must not be re-entered while it is building.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>

#include "engine/context/context.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_error.h"
#include "engine/scene/scene_files.h"

namespace engine {

namespace {

// Where paths of a file resolve: a scene's roots, or a template's root.
struct Scope {
  std::string file;
  // " (template 'X' included from FILE at 'PATH')", nested outwards.
  std::string includedFrom;
  // Chooses how resolve reads a path: through roots when true, from root when false.
  bool sceneScope = false;
  // Stays null until the template's tree is complete, which is before the deferred work runs.
  GameObject* root = nullptr;
  std::vector<GameObject*> roots;
};

// The root is left out of paths: "." with "Arm" gives "Arm", while "Body" with "Arm" gives
// "Body/Arm".
std::string childPath(const std::string& parentPath, const std::string& name) {
  if (parentPath.empty() || parentPath == ".") return name;
  return parentPath + "/" + name;
}

}  // namespace

class SceneBuilder::Impl : public ReadContext {
 public:
  Impl(Context& ctx, const TypeRegistry& types, SceneFiles& files)
      : ReadContext(types), ctx_(ctx), files_(files) {}

  // Returns the roots in file order; a file without "objects" gives an empty list. The roots are
  // created held and nothing in this class releases them.
  std::vector<GameObject*> buildScene(const std::string& name, const Json& doc, Scene& into) {
    reset();
    Scope& s = scopes_.emplace_back();
    s.file = SceneFiles::sceneFile(name);
    s.sceneScope = true;
    try {
      if (!doc.is_object()) error(s, "", "", "a scene file holds {\"objects\": [...]}");
      checkKeys(doc, {"objects"}, s, "", "");
      if (doc.contains("objects")) {
        const Json& objs = doc["objects"];
        if (!objs.is_array()) error(s, "", "objects", "expected an array of objects");
        for (auto& e : objs) s.roots.push_back(&buildObject(e, nullptr, &into, s, "", false));
      }
      // Waits for the last root, so an object in the first one can refer to it.
      runFixups();
    } catch (...) {
      undo();
      throw;
    }
    return s.roots;
  }

  GameObject& buildTemplate(const std::string& name, GameObject* parent, Scene* scene) {
    reset();
    // Stands in for an including file, so that a missing template is reported against its own file
    // name. instantiate adds a second scope for the template's contents.
    Scope& caller = scopes_.emplace_back();
    caller.file = SceneFiles::templateFile(name);
    try {
      GameObject& root = instantiate(name, parent, scene, caller, "", nullptr);
      runFixups();
      return root;
    } catch (...) {
      undo();
      throw;
    }
  }

  // Templates are ours to know: a reference to a missing one is an error now
  // rather than when the game first instantiates it.
  void checkAsset(std::string_view kind, const std::string& name) override {
    // Other kinds of asset pass through here unchecked.
    if (kind != TemplateAsset::kKind) return;
    std::shared_ptr<const Json> t;
    try {
      t = files_.templ(name);
    } catch (const SceneError& e) {
      fail(e.what());
    }
    if (!t) fail(fmt::format("no template '{}' ({})", name, SceneFiles::templateFile(name)));
  }

  // Works only from within runFixups, which sets resolveScope_. Template paths start below the
  // template's root, with "." or an empty path meaning the root itself.
  GameObject* resolve(std::string_view path) override {
    Scope& s = *resolveScope_;
    if (!s.sceneScope) {
      if (path == "." || path.empty()) return s.root;
      return s.root ? s.root->find(path) : nullptr;
    }
    // A scene path starts with a root's name: "Player/Arm/Hand" picks the root "Player" and then
    // finds "Arm/Hand" below it. The first live root with that name decides, even if the rest is
    // not found there.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : s.roots)
      if (r->alive() && r->name() == first)
        return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
    return nullptr;
  }

 protected:
  void schedule(std::string pathAtDefer, std::function<void(ReadContext&)> fn) override {
    // The current scope, object and field are stored with the work because reading will have moved
    // on by the time it runs.
    fixups_.push_back(Fixup{curScope_, curObject_, curField_, std::move(pathAtDefer), std::move(fn)});
  }

 private:
  struct Fixup {
    Scope* scope;
    std::string objectPath;
    std::string field;
    std::string innerPath;
    std::function<void(ReadContext&)> fn;
  };

  // Also clears what a failed build left behind. An exception skips the pop in instantiate, so a
  // name left in stack_ would make the next build of that template look like an inclusion of
  // itself.
  void reset() {
    scopes_.clear();
    fixups_.clear();
    stack_.clear();
    held_.clear();
  }

  // Destroys in reverse order of creation. The handle check passes over objects that are already
  // gone; children go with the held object above them.
  void undo() {
    for (auto it = held_.rbegin(); it != held_.rend(); ++it)
      if (GameObject* g = it->get()) ctx_.destroyImmediate(*g);
    held_.clear();
  }

  // s is the scope of the file that contains the mistake, and includedFrom adds the chain of files
  // that led to it.
  [[noreturn]] void error(const Scope& s, const std::string& path, const std::string& field,
                          const std::string& message) const {
    throw SceneError(s.file, path, field, message + s.includedFrom);
  }

  // Refuses unknown keys so that a misspelt one is not silently ignored. where is the prefix for
  // the report: "transform" with key "pos" is shown as "transform.pos".
  void checkKeys(const Json& e, std::initializer_list<const char*> allowed, const Scope& s, const std::string& path,
                 const std::string& where) const {
    for (auto it = e.begin(); it != e.end(); ++it) {
      bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; });
      if (!ok) error(s, path, where.empty() ? it.key() : where + "." + it.key(), "unknown key");
    }
  }

  // Reads one value through the codecs, turning their errors into scene errors.
  template <class F>
  void guarded(Scope& s, const std::string& path, const std::string& field, F&& f) {
    // Set before f runs because schedule copies these for any work that f defers.
    curScope_ = &s;
    curObject_ = path;
    curField_ = field;
    setPath({});
    try {
      f();
    } catch (const FieldError& fe) {
      // The codec knows only the place inside the value, so its path is appended to the field
      // name.
      error(s, path, field + fe.path(), fe.what());
    }
  }

  template <class V>
  V readAs(const Json& j, Scope& s, const std::string& path, const std::string& field) {
    V v{};
    guarded(s, path, field, [&] { codec::read(v, j, *this); });
    return v;
  }

  GameObject& newObject(const std::string& name, GameObject* parent, Scene* scene, bool parentBuilt) {
    // An object below one of this build's own needs no hold or undo entry, as the held ancestor
    // covers it. scene is not used in this case.
    if (parentBuilt) return ctx_.createObject(name, parent);
    GameObject& g = ctx_.createHeldObject(name, parent, scene);
    held_.emplace_back(&g);
    return g;
  }

  // parentBuilt: parent is part of this build (so already held).
  GameObject& buildObject(const Json& e, GameObject* parent, Scene* scene, Scope& s, const std::string& parentPath,
                          bool parentBuilt, bool templateRoot = false) {
    if (!e.is_object()) error(s, parentPath, "", "an object entry must be a JSON object");
    // The whole entry is passed on, since its other keys adjust the instance instead of describing
    // a new object.
    if (e.contains("template")) {
      std::string name = readAs<std::string>(e["template"], s, parentPath, "template");
      return instantiate(name, parent, scene, s, parentPath, &e, parentBuilt);
    }
    if (!e.contains("name")) error(s, parentPath, "name", "an object needs a name");
    std::string name = readAs<std::string>(e["name"], s, parentPath, "name");
    // A slash separates the steps of a path, so a name containing one could not be found by
    // resolve.
    if (name.empty() || name.find('/') != std::string::npos)
      error(s, parentPath, "name", fmt::format("'{}' is not a valid object name", name));
    // A template's root is shown as ".", which childPath then drops from the paths of its
    // children.
    std::string path = templateRoot ? "." : childPath(parentPath, name);
    checkKeys(e, {"name", "tag", "active", "static", "transform", "components", "children"}, s, path, "");

    GameObject& g = newObject(name, parent, scene, parentBuilt);
    applyProps(e, g, s, path, false);
    if (e.contains("components")) {
      const Json& comps = e["components"];
      if (!comps.is_array()) error(s, path, "components", "expected an array of components");
      for (size_t i = 0; i < comps.size(); ++i) addComponent(comps[i], g, s, path, i);
    }
    if (e.contains("children")) {
      const Json& ch = e["children"];
      if (!ch.is_array()) error(s, path, "children", "expected an array of objects");
      // The children get no scene of their own; they are placed by their parent, which is part of
      // this build.
      for (auto& c : ch) buildObject(c, &g, nullptr, s, path, true);
    }
    return g;
  }

  void addComponent(const Json& c, GameObject& g, Scope& s, const std::string& path, size_t index,
                    const std::string& list = "components") {
    // Errors use the list position, such as "components[1]", until the type name is known, and the
    // type name from then on.
    std::string where = fmt::format("{}[{}]", list, index);
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      error(s, path, where, "a component is an object with a \"type\"");
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* t = types().find(typeName);
    if (!t || t->kind != TypeInfo::Kind::Component)
      error(s, path, typeName, fmt::format("unknown component type '{}'", typeName));
    if (!t->create) error(s, path, typeName, fmt::format("'{}' is abstract and cannot be created", typeName));
    Component& comp = g.addComponent(t->create());
    if (c.contains("enabled")) comp.setEnabled(readAs<bool>(c["enabled"], s, path, typeName + ".enabled"));
    readFields(*t, comp, c, s, path);
  }

  // In registration order, so that a type can rely on it (a slider's range
  // before its value); keys that name no field are errors.
  void readFields(const TypeInfo& t, Component& comp, const Json& values, Scope& s, const std::string& path) {
    // Checks the keys before reading any field. "type" and "enabled" are let through because the
    // callers deal with them.
    for (auto it = values.begin(); it != values.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && !t.field(it.key()))
        error(s, path, t.name + "." + it.key(), fmt::format("{} has no field '{}'", t.name, it.key()));
    for (const FieldInfo* f : t.allFields()) {
      auto it = values.find(f->name);
      // A field missing from the JSON keeps its present value, which lets overrides use this
      // function for a partial change.
      if (it == values.end()) continue;
      guarded(s, path, t.name + "." + f->name, [&] { f->read(TypeRegistry::instance(comp), *it, *this); });
    }
  }

  // name (when allowed), tag, active, static, transform.
  void applyProps(const Json& e, GameObject& g, Scope& s, const std::string& path, bool allowName) {
    // buildObject passes false because it has already used the name to create the object. Here and
    // below, a missing key leaves the property alone, so the same code can apply overrides to a
    // finished instance.
    if (allowName && e.contains("name")) {
      std::string n = readAs<std::string>(e["name"], s, path, "name");
      if (n.empty() || n.find('/') != std::string::npos)
        error(s, path, "name", fmt::format("'{}' is not a valid object name", n));
      g.setName(n);
    }
    if (e.contains("tag")) g.setTag(readAs<std::string>(e["tag"], s, path, "tag"));
    if (e.contains("static")) g.setStatic(readAs<bool>(e["static"], s, path, "static"));
    if (e.contains("active")) g.setActive(readAs<bool>(e["active"], s, path, "active"));
    if (e.contains("transform")) applyTransform(e["transform"], g.transform(), s, path);
  }

  void applyTransform(const Json& t, Transform& tr, Scope& s, const std::string& path) {
    if (!t.is_object()) error(s, path, "transform", "expected an object");
    checkKeys(t, {"position", "rotation", "scale", "rect", "anchorMin", "anchorMax", "pivot", "anchoredPosition",
                  "sizeDelta"},
              s, path, "transform");
    auto has = [&](const char* k) { return t.contains(k); };
    // Any of the rectangle keys turns the transform into a rectangle, even without "rect".
    bool rect = has("anchorMin") || has("anchorMax") || has("pivot") || has("anchoredPosition") || has("sizeDelta");
    // The value is read first, so a malformed one is reported even if another key has already
    // decided. "rect": false does not undo a key such as "pivot", nor does it clear a flag set by
    // a template.
    if (has("rect")) rect = readAs<bool>(t["rect"], s, path, "transform.rect") || rect;
    if (rect) tr.setIsRect(true);
    if (has("anchorMin")) tr.setAnchorMin(readAs<Vec2>(t["anchorMin"], s, path, "transform.anchorMin"));
    if (has("anchorMax")) tr.setAnchorMax(readAs<Vec2>(t["anchorMax"], s, path, "transform.anchorMax"));
    if (has("pivot")) tr.setPivot(readAs<Vec2>(t["pivot"], s, path, "transform.pivot"));
    if (has("sizeDelta")) tr.setSizeDelta(readAs<Vec2>(t["sizeDelta"], s, path, "transform.sizeDelta"));
    if (has("anchoredPosition"))
      tr.setAnchoredPosition(readAs<Vec2>(t["anchoredPosition"], s, path, "transform.anchoredPosition"));
    if (has("position")) {
      Vec3 p = readAs<Vec3>(t["position"], s, path, "transform.position");
      // When both positions are given, the anchored one settles x and y: of "position": [5, 6, 7]
      // only the 7 is used.
      if (tr.isRect() && has("anchoredPosition")) {
        Vec3 lp = tr.localPosition();
        tr.setLocalPosition({lp.x, lp.y, p.z});
      } else {
        tr.setLocalPosition(p);
      }
    }
    if (has("rotation")) {
      const Json& r = t["rotation"];
      // A single number is a turn about z, so 90 means (0, 0, 90).
      if (r.is_number())
        tr.setLocalEulerAngles({0, 0, readAs<float>(r, s, path, "transform.rotation")});
      else
        tr.setLocalEulerAngles(readAs<Vec3>(r, s, path, "transform.rotation"));
    }
    if (has("scale")) {
      const Json& sc = t["scale"];
      if (sc.is_number()) {
        float f = readAs<float>(sc, s, path, "transform.scale");
        tr.setLocalScale({f, f, f});
      } else {
        Vec3 v = readAs<Vec3>(sc, s, path, "transform.scale");
        // With two numbers z is set to 1, so [2, 3] scales by (2, 3, 1) and the depth is not
        // flattened.
        if (sc.is_array() && sc.size() == 2) v.z = 1;
        tr.setLocalScale(v);
      }
    }
  }

  // A template instance. entry is the including object entry (nullptr when
  // the template is instantiated by code).
  GameObject& instantiate(const std::string& name, GameObject* parent, Scene* scene, Scope& outer,
                          const std::string& parentPath, const Json* entry, bool parentBuilt = false) {
    // Used for error paths only, so a name of the wrong type falls back to the template's here and
    // is reported later by applyProps.
    std::string shownName = entry && entry->contains("name") && (*entry)["name"].is_string()
                                ? (*entry)["name"].get<std::string>()
                                : name;
    std::string instPath = childPath(parentPath, shownName);
    // "components" is not accepted beside "template"; an instance's components are changed through
    // "overrides".
    if (entry)
      checkKeys(*entry, {"template", "name", "tag", "active", "static", "transform", "overrides", "children"}, outer,
                instPath, "");
    // stack_ holds the templates whose own contents are being built. If A includes B and B
    // includes A, the message shows "A -> B -> A".
    if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
      std::string chain;
      for (auto& n : stack_) chain += n + " -> ";
      error(outer, instPath, "template", fmt::format("template '{}' includes itself ({}{})", name, chain, name));
    }
    std::shared_ptr<const Json> doc;
    try {
      doc = files_.templ(name);
    } catch (const SceneError& e) {
      // A badly formed template name is the including entry's mistake and is reported there; other
      // errors keep their own place. The test depends on the wording "valid name", so that text in
      // the message must not change without this line.
      if (e.objectPath().empty() && e.message().find("valid name") != std::string::npos)
        error(outer, instPath, "template", e.message());
      throw;
    }
    if (!doc) error(outer, instPath, "template", fmt::format("no template '{}' ({})", name, SceneFiles::templateFile(name)));

    Scope& ts = scopes_.emplace_back();
    ts.file = SceneFiles::templateFile(name);
    // The outer scope's text is appended, so with nested templates the message lists the
    // inclusions from the innermost outwards.
    ts.includedFrom = entry ? fmt::format(" (template '{}' included from {} at '{}'){}", name, outer.file, instPath,
                                          outer.includedFrom)
                            : std::string{};
    if (!doc->is_object() || !doc->contains("root")) error(ts, "", "root", "a template file holds {\"root\": {...}}");
    checkKeys(*doc, {"root"}, ts, "", "");
    stack_.push_back(name);
    // The root entry may itself name a template, in which case buildObject comes back here and
    // this file's values are laid over that one's.
    GameObject& root = buildObject((*doc)["root"], parent, scene, ts, "", parentBuilt, true);
    // Popped before the entry's children are built: they belong to the including file, so a "Door"
    // placed under an instance of "Door" there is not a cycle.
    stack_.pop_back();
    ts.root = &root;
    if (!entry) return root;
    // Without a name in the entry, the instance is called what the template's root is called,
    // which is known only now.
    if (!entry->contains("name")) instPath = childPath(parentPath, root.name());

    // The including file's values win over the template's.
    applyProps(*entry, root, outer, instPath, true);
    if (entry->contains("overrides")) {
      const Json& ovs = (*entry)["overrides"];
      if (!ovs.is_array()) error(outer, instPath, "overrides", "expected an array of overrides");
      // Overrides come before the entry's own children, so their paths are looked up before those
      // children exist.
      for (size_t i = 0; i < ovs.size(); ++i) applyOverride(ovs[i], root, name, outer, instPath, i);
    }
    if (entry->contains("children")) {
      const Json& ch = (*entry)["children"];
      if (!ch.is_array()) error(outer, instPath, "children", "expected an array of objects");
      // Built in the outer scope, so references in these children resolve by the including file's
      // paths.
      for (auto& c : ch) buildObject(c, &root, nullptr, outer, instPath, true);
    }
    return root;
  }

  // Says where a path inside an instance stops matching, and what is there.
  static std::string missingPath(const GameObject& root, const std::string& p, const std::string& templateName) {
    // Follows the path one step at a time. For "Body/Arm/Hand" where Body has only a child Leg, it
    // reports that 'Body' has no child 'Arm' and lists Leg.
    const GameObject* at = &root;
    std::string walked;
    size_t start = 0;
    // The <= gives a path that ends in a slash one last, empty step.
    while (start <= p.size()) {
      size_t slash = p.find('/', start);
      std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      const GameObject* next = at->find(part);
      if (!next) {
        std::string names;
        for (auto& c : at->children()) names += (names.empty() ? "" : ", ") + c->name();
        return fmt::format("no object '{}' in template '{}': {} has no child '{}' (its children: {})", p,
                           templateName, walked.empty() ? "the root" : "'" + walked + "'", part,
                           names.empty() ? "none" : names);
      }
      walked = walked.empty() ? part : walked + "/" + part;
      at = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return fmt::format("no object '{}' in template '{}'", p, templateName);
  }

  void applyOverride(const Json& o, GameObject& root, const std::string& templateName, Scope& outer,
                     const std::string& instPath, size_t index) {
    std::string where = fmt::format("overrides[{}]", index);
    if (!o.is_object()) error(outer, instPath, where, "an override is an object with a \"path\"");
    checkKeys(o, {"path", "name", "tag", "active", "static", "transform", "components", "addComponents", "children"},
              outer, instPath, where);
    std::string p = o.contains("path") ? readAs<std::string>(o["path"], outer, instPath, where + ".path") : ".";
    // A missing path, an empty one and "." all mean the instance's root.
    GameObject* target = (p.empty() || p == ".") ? &root : root.find(p);
    if (!target) error(outer, instPath, where + ".path", missingPath(root, p, templateName));
    std::string targetPath = target == &root ? instPath : childPath(instPath, p);
    applyProps(o, *target, outer, targetPath, true);
    if (o.contains("components")) {
      const Json& comps = o["components"];
      // An object keyed by type, unlike the array used elsewhere, because it picks out components
      // that are already there.
      if (!comps.is_object()) error(outer, targetPath, where + ".components", "expected {\"Type\": {fields}}");
      for (auto it = comps.begin(); it != comps.end(); ++it) {
        const TypeInfo* t = types().find(it.key());
        if (!t || t->kind != TypeInfo::Kind::Component)
          error(outer, targetPath, it.key(), fmt::format("unknown component type '{}'", it.key()));
        auto* comp = dynamic_cast<Component*>(t->findOn(*target));
        if (!comp)
          error(outer, targetPath, it.key(),
                fmt::format("the object has no {} to override (\"addComponents\" adds one)", it.key()));
        const Json& values = it.value();
        if (!values.is_object()) error(outer, targetPath, it.key(), "expected an object of fields");
        // Needs its own check because readFields accepts "type" without looking at it.
        if (values.contains("type")) error(outer, targetPath, it.key() + ".type", "an override cannot change the type");
        if (values.contains("enabled"))
          comp->setEnabled(readAs<bool>(values["enabled"], outer, targetPath, it.key() + ".enabled"));
        readFields(*t, *comp, values, outer, targetPath);
      }
    }
    // Added after the template's own, in the including file's paths.
    if (o.contains("addComponents")) {
      const Json& add = o["addComponents"];
      if (!add.is_array()) error(outer, targetPath, where + ".addComponents", "expected an array of components");
      for (size_t i = 0; i < add.size(); ++i) addComponent(add[i], *target, outer, targetPath, i, where + ".addComponents");
    }
    if (o.contains("children")) {
      const Json& ch = o["children"];
      if (!ch.is_array()) error(outer, targetPath, where + ".children", "expected an array of objects");
      for (auto& c : ch) buildObject(c, target, nullptr, outer, targetPath, true);
    }
  }

  void runFixups() {
    // Deferred work may defer more (an object argument of a listener).
    for (size_t i = 0; i < fixups_.size(); ++i) {
      // A copy, because fn may queue more work, and growing the vector would invalidate a
      // reference into it. The loop counts by index for the same reason.
      Fixup f = fixups_[i];
      resolveScope_ = f.scope;
      // Puts the place of the original read back, so that work deferred from here and errors
      // raised here name the right object and field.
      curScope_ = f.scope;
      curObject_ = f.objectPath;
      curField_ = f.field;
      setPath(f.innerPath);
      try {
        f.fn(*this);
      } catch (const FieldError& fe) {
        error(*f.scope, f.objectPath, f.field + fe.path(), fe.what());
      }
    }
    fixups_.clear();
  }

  Context& ctx_;
  SceneFiles& files_;
  // A deque, because fixups and the functions above keep pointers and references to scopes while
  // more are added at the end; a vector would move them.
  std::deque<Scope> scopes_;
  std::vector<Fixup> fixups_;
  std::vector<std::string> stack_;
  // The objects of this build that have no parent built by it, in order of creation. undo needs
  // only these.
  std::vector<Handle<GameObject>> held_;
  Scope* curScope_ = nullptr;
  Scope* resolveScope_ = nullptr;
  std::string curObject_, curField_;
};

// The context and the files are kept by reference and must outlive the builder.
SceneBuilder::SceneBuilder(Context& ctx, const TypeRegistry& types, SceneFiles& files)
    : impl_(std::make_unique<Impl>(ctx, types, files)) {}
// Defined here, where Impl is a complete type and can be destroyed.
SceneBuilder::~SceneBuilder() = default;

std::vector<GameObject*> SceneBuilder::buildScene(const std::string& name, const Json& doc, Scene& into) {
  return impl_->buildScene(name, doc, into);
}

GameObject& SceneBuilder::buildTemplate(const std::string& name, GameObject* parent, Scene* scene) {
  return impl_->buildTemplate(name, parent, scene);
}

}  // namespace engine
