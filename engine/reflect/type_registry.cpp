/*
 * Holds the run-time side of reflection: it stores descriptions of types, fields, methods and
 * enums, and uses them to read, write, copy and call by name. The builder helpers at the end turn
 * a field, property or reference into a set of closures in a FieldInfo. TypeRegistry later finds
 * that FieldInfo through the object's dynamic type and runs the closure with the instance pointer.
 * References are read in two steps: the reader queues work with defer(), and a context's later
 * pass resolves the paths. Lookups climb from a type to its bases, so a base has to be registered
 * before the types that name it.
 */
#include "engine/reflect/type_registry.h"

#include "engine/reflect/codec.h"
#include "engine/log/log.h"
#include "engine/object/scene.h"

namespace engine {

// The phrases complete the sentence in logBadArg, as in "method 'SetActive' needs a bool as its
// argument".
std::string_view toString(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "nothing";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Object: return "an object";
  }
  return "?";
}

// --- contexts -------------------------------------------------------------------

void ReadContext::defer(std::function<void(ReadContext&)> fn) {
  // The current path goes along with the work, because the position has moved on by the time the
  // work runs and a failure should still name the spot where the reference was read.
  if (!deferAllowed) fail("a reference must be a member field, not a getter/setter property");
  schedule(path_, std::move(fn));
}

// With a top object, "." is that object itself, the same spelling pathOf() writes for it, and
// other paths are searched from it. Without one the scene is searched, and with neither, nothing
// resolves.
GameObject* DirectReadContext::resolve(std::string_view path) {
  if (top_) {
    if (path == ".") return top_;
    return top_->find(path);
  }
  return scene_ ? scene_->find(path) : nullptr;
}

void DirectReadContext::schedule(std::string pathAtDefer, std::function<void(ReadContext&)> fn) {
  pending_.emplace_back(std::move(pathAtDefer), std::move(fn));
}

void DirectReadContext::finish() {
  // Taken out of the member first: work that defers again appends to pending_, which would
  // invalidate the iterators if the loop walked that vector. Such additions wait for another
  // finish().
  auto work = std::move(pending_);
  // A moved-from vector has an unspecified content, so it is emptied explicitly.
  pending_.clear();
  for (auto& [p, fn] : work) {
    // Puts back the position stored by schedule(), so that fail() inside fn reports it.
    setPath(p);
    fn(*this);
  }
  setPath({});
}

std::string WriteContext::pathOf(const GameObject& g) const {
  if (&g == top) return ".";
  // Up to the top object, or to the scene root when g is not below it.
  std::vector<const GameObject*> chain;
  // The chain is collected from g upwards and joined in reverse. For an Icon inside a Panel
  // directly below top, it holds Icon, Panel and gives "Panel/Icon"; the name of top is left out.
  // If top is null or not an ancestor, the walk ends at the root and the root's name is included.
  for (const GameObject* o = &g; o && o != top; o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name();
  }
  return out;
}

// --- type information -------------------------------------------------------------

const FieldInfo* TypeInfo::field(std::string_view n) const {
  // The nearest type is searched first, then its bases.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  // Starting at the type itself matters here: checkMethodName() allows a name that a base already
  // has, and this order makes the derived type's method win.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const TypeInfo*> chain;
  // Gathered from derived to base, then walked backwards to put the base fields in front.
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

bool TypeInfo::derivesFrom(const TypeInfo& other) const {
  // Comparing addresses is enough, since the registry refuses a second TypeInfo for the same type.
  // A type counts as deriving from itself.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// Structures are never found, as they do not live on an object. A component about to be destroyed
// is passed over, and one of a derived type matches too, because isInstance is a dynamic_cast.
Object* TypeInfo::findOn(GameObject& g) const {
  if (kind == Kind::Object) return &g;
  if (kind != Kind::Component) return nullptr;
  for (auto& c : g.components())
    if (!c->destroyPending() && isInstance(*c)) return c.get();
  return nullptr;
}

// Returns a pointer so that a missing name differs from the value 0. It points into the values
// vector, so adding another value may invalidate it.
const long long* EnumInfo::valueOf(std::string_view n) const {
  for (auto& entry : values)
    if (entry.first == n) return &entry.second;
  return nullptr;
}

const std::string* EnumInfo::nameOf(long long v) const {
  // Two names may share a number, as addEnumValue() refuses only repeated names; the one
  // registered first is returned.
  for (auto& entry : values)
    if (entry.second == v) return &entry.first;
  return nullptr;
}

std::string EnumInfo::valueList() const {
  std::string out;
  for (auto& entry : values) {
    if (!out.empty()) out += ", ";
    out += entry.first;
  }
  return out;
}

// --- registry -----------------------------------------------------------------------

TypeRegistry::TypeRegistry() {
  auto go = std::make_unique<TypeInfo>("GameObject", std::type_index(typeid(GameObject)), TypeInfo::Kind::Object);
  go->isInstance = [](const Object& o) { return dynamic_cast<const GameObject*>(&o) != nullptr; };
  detail::addMethod<GameObject, GameObject, bool>(*go, "SetActive", [](GameObject& g, bool on) { g.setActive(on); });
  add(std::move(go));
}

// Defined here because destroying the owning pointers needs the complete TypeInfo and EnumInfo,
// which type_registry.h does not include.
TypeRegistry::~TypeRegistry() = default;

// All checks come before the first insertion, so a refused type leaves the list and both maps as
// they were.
TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> t) {
  if (t->name.empty()) detail::registrationError("a type needs a name");
  if (byName_.count(t->name)) detail::registrationError(fmt::format("type '{}' is registered twice", t->name));
  if (byType_.count(t->type))
    detail::registrationError(fmt::format("'{}' is already registered as '{}'", t->name, byType_[t->type]->name));
  // The reference stays valid after the move and when types_ grows, since only the owning pointer
  // moves, not the TypeInfo on the heap. The maps, the base pointers and the builders rely on
  // that.
  TypeInfo& ref = *t;
  byName_[ref.name] = &ref;
  byType_.emplace(ref.type, &ref);
  types_.push_back(std::move(t));
  return ref;
}

TypeInfo& TypeRegistry::addComponent(std::string name, std::type_index t, std::unique_ptr<Component> (*create)(),
                                     bool (*isInstance)(const Object&)) {
  auto info = std::make_unique<TypeInfo>(std::move(name), t, TypeInfo::Kind::Component);
  if (create) info->create = create;
  info->isInstance = isInstance;
  return add(std::move(info));
}

TypeInfo& TypeRegistry::addStructure(std::string name, std::type_index t) {
  return add(std::make_unique<TypeInfo>(std::move(name), t, TypeInfo::Kind::Structure));
}

EnumInfo& TypeRegistry::addEnumeration(std::string name, std::type_index t) {
  auto e = std::make_unique<EnumInfo>(std::move(name), t);
  // Enums have their own maps, so an enum and a type may carry the same name.
  if (enumsByName_.count(e->name) || enumsByType_.count(e->type))
    detail::registrationError(fmt::format("enum '{}' is registered twice", e->name));
  EnumInfo& ref = *e;
  enumsByName_[ref.name] = &ref;
  enumsByType_.emplace(ref.type, &ref);
  enums_.push_back(std::move(e));
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  // The map is keyed by std::string, so the view is copied into one for the lookup.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

// typeid on the reference gives the dynamic type, and the match is exact: an object of an
// unregistered subclass yields nullptr even when its base is registered.
const TypeInfo* TypeRegistry::typeOf(const Object& o) const { return find(std::type_index(typeid(o))); }

const EnumInfo* TypeRegistry::findEnum(std::type_index t) const {
  auto it = enumsByType_.find(t);
  return it == enumsByType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::findEnum(std::string_view name) const {
  auto it = enumsByName_.find(std::string(name));
  return it == enumsByName_.end() ? nullptr : it->second;
}

std::string TypeRegistry::nameOf(std::type_index t) const {
  if (const TypeInfo* i = find(t)) return i->name;
  if (const EnumInfo* e = findEnum(t)) return e->name;
  return codec::cppName(t);
}

namespace {
const FieldInfo* fieldOf(const TypeRegistry& r, const Component& c, std::string_view name) {
  const TypeInfo* t = r.typeOf(c);
  return t ? t->field(name) : nullptr;
}
}  // namespace

std::optional<Json> TypeRegistry::getJson(const Component& c, std::string_view name) const {
  const FieldInfo* f = fieldOf(*this, c, name);
  if (!f) return std::nullopt;
  // Without a top object, references are written as paths from the scene root.
  WriteContext w{*this, nullptr};
  return f->write(instance(c), w);
}

void TypeRegistry::setJson(Component& c, std::string_view name, const Json& value) const {
  const FieldInfo* f = fieldOf(*this, c, name);
  if (!f) throw FieldError("", fmt::format("'{}' has no field '{}'", nameOf(typeid(c)), name));
  DirectReadContext rc(*this, c.gameObject().scene());
  f->read(instance(c), value, rc);
  // Resolves the references that read() queued. A path that names nothing throws only here, when a
  // field made by addReference() has already been set to null.
  rc.finish();
}

std::optional<Value> TypeRegistry::get(const Component& c, std::string_view name) const {
  const FieldInfo* f = fieldOf(*this, c, name);
  // An empty result means either an unknown field or, from the getter below, a value with no Value
  // form, such as a reference.
  if (!f) return std::nullopt;
  return f->get(instance(c), *this);
}

bool TypeRegistry::set(Component& c, std::string_view name, const Value& value) const {
  const FieldInfo* f = fieldOf(*this, c, name);
  return f && f->set(instance(c), value, *this);
}

bool TypeRegistry::call(Object& target, std::string_view name, const MethodArg& arg) const {
  const TypeInfo* t = typeOf(target);
  const MethodInfo* m = t ? t->method(name) : nullptr;
  if (!m) {
    logWarning("no method '{}' on '{}'", name, nameOf(typeid(target)));
    return false;
  }
  return m->invoke(target, arg);
}

int TypeRegistry::sendMessage(GameObject& g, std::string_view name, const MethodArg& arg) const {
  // Handles are collected before any call, because a called method may add or destroy components
  // and so disturb g.components(). A destroyed one is then skipped, and one added meanwhile is not
  // called.
  std::vector<Handle<Component>> comps;
  for (auto& c : g.components()) comps.emplace_back(c.get());
  int n = 0;
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c || c->destroyPending()) continue;
    const TypeInfo* t = typeOf(*c);
    const MethodInfo* m = t ? t->method(name) : nullptr;
    // Unlike call(), a component without the method is skipped silently. One that rejects the
    // argument is not counted: with two of three components having the method and one refusing,
    // the result is 1.
    if (!m) continue;
    if (m->invoke(*c, arg)) ++n;
  }
  return n;
}

// --- registration helpers -----------------------------------------------------------

namespace detail {

void registrationError(const std::string& message) { throw std::logic_error("type registration: " + message); }

namespace {
void checkFieldName(const TypeInfo& t, const std::string& name) {
  if (name.empty()) registrationError(fmt::format("a field of '{}' has no name", t.name));
  // Applies to components only; a structure may use both words as field names.
  if (t.kind == TypeInfo::Kind::Component && (name == "type" || name == "enabled"))
    registrationError(fmt::format("'{}' cannot have a field named '{}': scene files use the word", t.name, name));
  // field() also searches the bases, so a base's field name cannot be reused, provided base() was
  // called before the field was added.
  if (t.field(name)) registrationError(fmt::format("'{}' has field '{}' twice", t.name, name));
}

void checkMethodName(const TypeInfo& t, const std::string& name) {
  if (name.empty()) registrationError(fmt::format("a method of '{}' has no name", t.name));
  // Looks at the type's own methods only, which lets a derived type replace a base's method.
  for (auto& m : t.methods)
    if (m.name == name) registrationError(fmt::format("'{}' has method '{}' twice", t.name, name));
}
}  // namespace

void setBase(TypeInfo& t, const TypeInfo* base) {
  if (!base) registrationError(fmt::format("base of '{}' is not registered yet", t.name));
  t.base = base;
}

void addField(TypeInfo& t, std::string name, const FieldKind& k, std::function<void*(void*)> at) {
  checkFieldName(t, name);
  // The closures keep just this address, so k must outlive the registry's use of the field. The
  // builders pass codec::kKindOf, not a local.
  const FieldKind* kind = &k;
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = codec::typeName(k);
  f.read = [kind, at](void* p, const Json& j, ReadContext& c) { codec::read(*kind, at(p), j, c); };
  // at takes a mutable pointer, hence the const_cast here and in the closures below.
  f.write = [kind, at](const void* p, const WriteContext& c) {
    return codec::write(*kind, at(const_cast<void*>(p)), c);
  };
  f.copy = [kind, at](void* d, const void* s, CloneContext& c) {
    codec::copy(*kind, at(d), at(const_cast<void*>(s)), c);
  };
  f.get = [kind, at](const void* p, const TypeRegistry& r) {
    return codec::toValue(*kind, at(const_cast<void*>(p)), r);
  };
  f.set = [kind, at](void* p, const Value& v, const TypeRegistry& r) { return codec::fromValue(*kind, at(p), v, r); };
  t.fields.push_back(std::move(f));
}

void addProperty(TypeInfo& t, std::string name, const FieldKind& k, PropertyAccess access) {
  checkFieldName(t, name);
  const FieldKind* kind = &k;
  auto update = std::move(access.update);
  auto view = std::move(access.view);
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = codec::typeName(k);
  // Reads into the copy that update supplies. If codec::read throws, the exception leaves update
  // before the setter runs, and the owner keeps its old value.
  f.read = [kind, update](void* p, const Json& j, ReadContext& c) {
    update(p, [&](void* v) {
      // A temporary cannot take a deferred reference.
      bool saved = c.deferAllowed;
      // v points at a local of update that is gone when deferred work runs.
      c.deferAllowed = false;
      try {
        codec::read(*kind, v, j, c);
      } catch (...) {
        // The earlier value is restored, not simply true: when properties nest, the outer
        // temporary is still being read and must stay barred from deferring.
        c.deferAllowed = saved;
        throw;
      }
      c.deferAllowed = saved;
      return true;
    });
  };
  f.write = [kind, view](const void* p, const WriteContext& c) {
    Json out;
    view(p, [&](const void* v) { out = codec::write(*kind, v, c); });
    return out;
  };
  // The clone's setter runs with the copied value, so whatever the setter does besides storing
  // happens on the clone too.
  f.copy = [kind, update, view](void* d, const void* s, CloneContext& c) {
    update(d, [&](void* v) {
      view(s, [&](const void* sv) { codec::copy(*kind, v, sv, c); });
      return true;
    });
  };
  f.get = [kind, view](const void* p, const TypeRegistry& r) {
    std::optional<Value> out;
    view(p, [&](const void* v) { out = codec::toValue(*kind, v, r); });
    return out;
  };
  f.set = [kind, update](void* p, const Value& val, const TypeRegistry& r) {
    // When the value does not fit, fromValue returns false, update skips the setter and the caller
    // gets false.
    return update(p, [&](void* v) { return codec::fromValue(*kind, v, val, r); });
  };
  t.fields.push_back(std::move(f));
}

void addReference(TypeInfo& t, std::string name, const FieldKind& k, std::function<Object*(const void*)> get,
                  std::function<void(void*, Object*)> set) {
  checkFieldName(t, name);
  const FieldKind* kind = &k;
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = codec::typeName(k);
  f.read = [kind, set](void* p, const Json& j, ReadContext& c) {
    std::string path = codec::readPath(j, c);
    set(p, nullptr);
    // An empty path means no reference, and the field has just been cleared.
    if (path.empty()) return;
    // The instance pointer is captured as it is, so the owner must stay alive at the same address
    // until the deferred work has run.
    c.defer([kind, set, p, path](ReadContext& rc) {
      GameObject& g = codec::resolveOrFail(rc, path);
      Object* target = kind->findOn(g);
      // The object exists but carries no component of the wanted type, which is reported apart
      // from a path that names nothing.
      if (!target) codec::failMissingComponent(rc, path, std::type_index(*kind->type));
      set(p, target);
    });
  };
  f.write = [get](const void* p, const WriteContext& c) { return codec::writeRef(codec::objectOf(get(p)), c); };
  // A reference to an object inside the cloned tree becomes its counterpart in the clone; null and
  // outside references pass through unchanged.
  f.copy = [get, set](void* d, const void* s, CloneContext& c) { set(d, c.remap(get(s))); };
  // References have no Value form: they are reached through JSON and copying only.
  f.get = [](const void*, const TypeRegistry&) { return std::optional<Value>(); };
  f.set = [](void*, const Value&, const TypeRegistry&) { return false; };
  t.fields.push_back(std::move(f));
}

void recordMethod(TypeInfo& t, std::string name, ArgKind arg, std::function<bool(Object&, const MethodArg&)> invoke) {
  checkMethodName(t, name);
  MethodInfo m;
  m.name = std::move(name);
  m.arg = arg;
  m.invoke = std::move(invoke);
  t.methods.push_back(std::move(m));
}

void addEnumValue(EnumInfo& e, std::string name, long long v) {
  if (e.valueOf(name)) registrationError(fmt::format("enum '{}' has '{}' twice", e.name, name));
  e.values.emplace_back(std::move(name), v);
}

bool argFits(ArgKind want, const MethodArg& arg) {
  switch (want) {
    // A method without a parameter ignores what it is given, so any argument fits.
    case ArgKind::None: return true;
    case ArgKind::Bool: return std::holds_alternative<bool>(arg);
    case ArgKind::Int:
    // Numbers are interchangeable, as in convertArg(), where a float 2.7 for an int parameter
    // arrives as 2. A bool is not accepted as a number, nor a number as a bool.
    case ArgKind::Float: return std::holds_alternative<int>(arg) || std::holds_alternative<float>(arg);
    case ArgKind::String: return std::holds_alternative<std::string>(arg);
    case ArgKind::Object: return std::holds_alternative<Handle<GameObject>>(arg);
  }
  return false;
}

void logBadArg(const std::string& method, ArgKind want) {
  logError("method '{}' needs {} as its argument", method, toString(want));
}

}  // namespace detail

}  // namespace engine
