#include "engine/reflect/type_registry.h"

#include <cxxabi.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/log/log.h"
#include "engine/object/scene.h"

namespace engine {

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
  if (!deferAllowed) fail("a reference must be a member field, not a getter/setter property");
  schedule(path_, std::move(fn));
}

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
  auto work = std::move(pending_);
  pending_.clear();
  for (auto& [p, fn] : work) {
    setPath(p);
    fn(*this);
  }
  setPath({});
}

std::string WriteContext::pathOf(const GameObject& g) const {
  if (&g == top) return ".";
  // Up to the top object, or to the scene root when g is not below it.
  std::vector<const GameObject*> chain;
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
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

bool TypeInfo::derivesFrom(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

Object* TypeInfo::findOn(GameObject& g) const {
  if (kind == Kind::Object) return &g;
  if (kind != Kind::Component) return nullptr;
  for (auto& c : g.components())
    if (!c->destroyPending() && isInstance(*c)) return c.get();
  return nullptr;
}

const long long* EnumInfo::valueOf(std::string_view n) const {
  for (auto& entry : values)
    if (entry.first == n) return &entry.second;
  return nullptr;
}

const std::string* EnumInfo::nameOf(long long v) const {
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
  go->methods.push_back(detail::makeMethod<GameObject, GameObject, bool>(
      "SetActive", [](GameObject& g, bool on) { g.setActive(on); }));
  add(std::move(go));
}

TypeRegistry::~TypeRegistry() = default;

TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> t) {
  if (t->name.empty()) detail::registrationError("a type needs a name");
  if (byName_.count(t->name)) detail::registrationError(fmt::format("type '{}' is registered twice", t->name));
  if (byType_.count(t->type))
    detail::registrationError(fmt::format("'{}' is already registered as '{}'", t->name, byType_[t->type]->name));
  TypeInfo& ref = *t;
  byName_[ref.name] = &ref;
  byType_.emplace(ref.type, &ref);
  types_.push_back(std::move(t));
  return ref;
}

EnumInfo& TypeRegistry::addEnum(std::unique_ptr<EnumInfo> e) {
  if (enumsByName_.count(e->name) || enumsByType_.count(e->type))
    detail::registrationError(fmt::format("enum '{}' is registered twice", e->name));
  EnumInfo& ref = *e;
  enumsByName_[ref.name] = &ref;
  enumsByType_.emplace(ref.type, &ref);
  enums_.push_back(std::move(e));
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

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
  WriteContext w{*this, nullptr};
  return f->write(instance(c), w);
}

void TypeRegistry::setJson(Component& c, std::string_view name, const Json& value) const {
  const FieldInfo* f = fieldOf(*this, c, name);
  if (!f) throw FieldError("", fmt::format("'{}' has no field '{}'", nameOf(typeid(c)), name));
  DirectReadContext rc(*this, c.gameObject().scene());
  f->read(instance(c), value, rc);
  rc.finish();
}

std::optional<Value> TypeRegistry::get(const Component& c, std::string_view name) const {
  const FieldInfo* f = fieldOf(*this, c, name);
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
  std::vector<Handle<Component>> comps;
  for (auto& c : g.components()) comps.emplace_back(c.get());
  int n = 0;
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c || c->destroyPending()) continue;
    const TypeInfo* t = typeOf(*c);
    const MethodInfo* m = t ? t->method(name) : nullptr;
    if (!m) continue;
    if (m->invoke(*c, arg)) ++n;
  }
  return n;
}

// --- registration helpers -----------------------------------------------------------

namespace detail {

void registrationError(const std::string& message) { throw std::logic_error("type registration: " + message); }

void checkFieldName(const TypeInfo& t, const std::string& name) {
  if (name.empty()) registrationError(fmt::format("a field of '{}' has no name", t.name));
  if (t.kind == TypeInfo::Kind::Component && (name == "type" || name == "enabled"))
    registrationError(fmt::format("'{}' cannot have a field named '{}': scene files use the word", t.name, name));
  if (t.field(name)) registrationError(fmt::format("'{}' has field '{}' twice", t.name, name));
}

void checkMethodName(const TypeInfo& t, const std::string& name) {
  if (name.empty()) registrationError(fmt::format("a method of '{}' has no name", t.name));
  for (auto& m : t.methods)
    if (m.name == name) registrationError(fmt::format("'{}' has method '{}' twice", t.name, name));
}

bool argFits(ArgKind want, const MethodArg& arg) {
  switch (want) {
    case ArgKind::None: return true;
    case ArgKind::Bool: return std::holds_alternative<bool>(arg);
    case ArgKind::Int:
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

// --- codec helpers --------------------------------------------------------------------

namespace codec {

std::string cppName(std::type_index t) {
  int status = 0;
  char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && s) ? s : t.name();
  std::free(s);  // NOLINT: the demangler's buffer
  return out;
}

std::string registeredName(const TypeRegistry& r, std::type_index t) { return r.nameOf(t); }
const EnumInfo* enumInfo(const TypeRegistry& r, std::type_index t) { return r.findEnum(t); }
const TypeInfo* structInfo(const TypeRegistry& r, std::type_index t) { return r.find(t); }

namespace {
std::string kindOf(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

void floats(const Json& j, ReadContext& c, size_t minN, size_t maxN, float* out, const char* what) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN)
    c.fail(fmt::format("expected {}, got {}", what, kindOf(j)));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) c.fail(fmt::format("expected {}, element {} is {}", what, i, kindOf(j[i])));
    if (std::fabs(j[i].get<double>()) > FLT_MAX)
      c.fail(fmt::format("expected {}, element {} is beyond a float", what, i));
    out[i] = j[i].get<float>();
  }
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

void readBool(bool& v, const Json& j, ReadContext& c) {
  if (!j.is_boolean()) c.fail(fmt::format("expected true or false, got {}", kindOf(j)));
  v = j.get<bool>();
}

long long readInteger(const Json& j, ReadContext& c, long long lo, long long hi) {
  long long v = 0;
  if (j.is_number_integer()) {
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
      c.fail("integer out of range");
    v = j.get<long long>();
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // Range first: converting a double beyond long long is undefined.
    if (!(std::fabs(d) < 9.2e18) || std::trunc(d) != d) c.fail(fmt::format("expected an integer, got {}", d));
    v = static_cast<long long>(d);
  } else {
    c.fail(fmt::format("expected an integer, got {}", kindOf(j)));
  }
  if (v < lo || v > hi) c.fail(fmt::format("integer {} out of range", v));
  return v;
}

double readNumber(const Json& j, ReadContext& c) {
  if (!j.is_number()) c.fail(fmt::format("expected a number, got {}", kindOf(j)));
  // Fields are floats: a larger number would become infinity.
  if (std::fabs(j.get<double>()) > FLT_MAX) c.fail(fmt::format("number {} is beyond a float", j.get<double>()));
  return j.get<double>();
}

void readString(std::string& v, const Json& j, ReadContext& c) {
  if (!j.is_string()) c.fail(fmt::format("expected a string, got {}", kindOf(j)));
  v = j.get<std::string>();
}

void readVec2(Vec2& v, const Json& j, ReadContext& c) {
  float f[2] = {0, 0};
  floats(j, c, 2, 2, f, "[x, y]");
  v = {f[0], f[1]};
}

void readVec3(Vec3& v, const Json& j, ReadContext& c) {
  float f[3] = {0, 0, 0};
  floats(j, c, 2, 3, f, "[x, y] or [x, y, z]");
  v = {f[0], f[1], f[2]};
}

void readColor(Color& v, const Json& j, ReadContext& c) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float ch[4] = {1, 1, 1, 1};
      bool ok = true;
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) ok = false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {ch[0], ch[1], ch[2], ch[3]};
        return;
      }
    }
    c.fail(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"{}\"", s));
  }
  float f[4] = {1, 1, 1, 1};
  floats(j, c, 3, 4, f, "a colour [r, g, b] or [r, g, b, a]");
  v = {f[0], f[1], f[2], f[3]};
}

long long readEnum(std::type_index t, const Json& j, ReadContext& c) {
  const EnumInfo* e = c.types().findEnum(t);
  if (!e) c.fail(fmt::format("enum type '{}' is not registered", cppName(t)));
  if (!j.is_string()) c.fail(fmt::format("expected a name of {} ({}), got {}", e->name, e->valueList(), kindOf(j)));
  const long long* v = e->valueOf(j.get_ref<const std::string&>());
  if (!v)
    c.fail(fmt::format("'{}' is not a value of {} ({})", j.get_ref<const std::string&>(), e->name, e->valueList()));
  return *v;
}

Json writeEnum(const TypeRegistry& r, std::type_index t, long long v) {
  const EnumInfo* e = r.findEnum(t);
  const std::string* n = e ? e->nameOf(v) : nullptr;
  return n ? Json(*n) : Json(std::to_string(v));
}

std::string readPath(const Json& j, ReadContext& c) {
  if (j.is_null()) return {};
  if (!j.is_string()) c.fail(fmt::format("expected an object path or null, got {}", kindOf(j)));
  return j.get<std::string>();
}

GameObject& resolveOrFail(ReadContext& c, const std::string& path) {
  GameObject* g = c.resolve(path);
  if (!g) c.fail(fmt::format("no object at path '{}'", path));
  return *g;
}

void failMissingComponent(ReadContext& c, const std::string& path, std::type_index t) {
  c.fail(fmt::format("object '{}' has no {}", path, c.types().nameOf(t)));
}

Json writeRef(const GameObject* g, const WriteContext& c) { return g ? Json(c.pathOf(*g)) : Json(nullptr); }

std::string readAssetName(const Json& j, ReadContext& c, const char* kind) {
  if (j.is_null()) return {};
  if (!j.is_string()) c.fail(fmt::format("expected the name of a {} or null, got {}", kind, kindOf(j)));
  return j.get<std::string>();
}

void readStruct(std::type_index t, void* v, const Json& j, ReadContext& c) {
  const TypeInfo* info = c.types().find(t);
  if (!info || info->kind != TypeInfo::Kind::Structure)
    c.fail(fmt::format("structure type '{}' is not registered", cppName(t)));
  if (info->readWhole) {
    info->readWhole(v, j, c);
    return;
  }
  if (!j.is_object()) c.fail(fmt::format("expected an object ({}), got {}", info->name, kindOf(j)));
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!info->field(it.key())) c.fail(fmt::format("{} has no field '{}'", info->name, it.key()));
  // In registration order, as for components.
  for (const FieldInfo* f : info->allFields()) {
    auto it = j.find(f->name);
    if (it == j.end()) continue;
    ReadContext::Sub sub(c, "." + f->name);
    f->read(v, *it, c);
  }
}

Json writeStruct(std::type_index t, const void* v, const WriteContext& c) {
  const TypeInfo* info = c.types.find(t);
  Json out = Json::object();
  if (!info) return out;
  if (info->writeWhole) return info->writeWhole(v, c);
  for (const FieldInfo* f : info->allFields()) out[f->name] = f->write(v, c);
  return out;
}

void copyStruct(std::type_index t, void* d, const void* s, CloneContext& c) {
  const TypeInfo* info = c.types.find(t);
  if (!info) return;
  if (info->assignWhole) {
    info->assignWhole(d, s);
    return;
  }
  for (const FieldInfo* f : info->allFields()) f->copy(d, s, c);
}

ListenerKey keyOf(const WiredCall& w) {
  return ListenerKey::of(w.target.get(), reinterpret_cast<std::uintptr_t>(w.method));
}

void readListeners(const Json& j, ReadContext& c, std::function<void(WiredCall)> add) {
  if (!j.is_array()) c.fail(fmt::format("expected an array of listeners, got {}", kindOf(j)));
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Sub sub(c, fmt::format("[{}]", i));
    const Json& e = j[i];
    if (!e.is_object()) c.fail("a listener is an object {\"target\", \"component\", \"method\", \"arg\"}");
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
        c.fail(fmt::format("unknown key '{}' in a listener", it.key()));
    if (!e.contains("target") || !e["target"].is_string()) c.fail("a listener needs a \"target\" object path");
    if (!e.contains("method") || !e["method"].is_string()) c.fail("a listener needs a \"method\" name");
    std::string target = e["target"].get<std::string>();
    std::string typeName = "GameObject";
    if (e.contains("component")) {
      if (!e["component"].is_string()) c.fail("\"component\" is a type name");
      typeName = e["component"].get<std::string>();
    }
    const TypeInfo* type = c.types().find(typeName);
    if (!type || type->kind == TypeInfo::Kind::Structure) c.fail(fmt::format("unknown component type '{}'", typeName));
    std::string methodName = e["method"].get<std::string>();
    const MethodInfo* method = type->method(methodName);
    if (!method) c.fail(fmt::format("{} has no method '{}' callable by name", type->name, methodName));

    MethodArg arg;
    std::string argPath;
    const Json none;
    const Json& a = e.contains("arg") ? e["arg"] : none;
    switch (method->arg) {
      case ArgKind::None:
        if (!a.is_null()) c.fail(fmt::format("{}.{} takes no argument", type->name, methodName));
        break;
      case ArgKind::Bool:
        if (!a.is_boolean()) c.fail(fmt::format("{}.{} takes a bool \"arg\"", type->name, methodName));
        arg = a.get<bool>();
        break;
      case ArgKind::Int:
        if (!a.is_number_integer()) c.fail(fmt::format("{}.{} takes an integer \"arg\"", type->name, methodName));
        arg = a.get<int>();
        break;
      case ArgKind::Float:
        if (!a.is_number()) c.fail(fmt::format("{}.{} takes a number \"arg\"", type->name, methodName));
        arg = a.get<float>();
        break;
      case ArgKind::String:
        if (!a.is_string()) c.fail(fmt::format("{}.{} takes a string \"arg\"", type->name, methodName));
        arg = a.get<std::string>();
        break;
      case ArgKind::Object:
        if (!a.is_string() && !a.is_null())
          c.fail(fmt::format("{}.{} takes an object path \"arg\"", type->name, methodName));
        if (a.is_string()) argPath = a.get<std::string>();
        arg = Handle<GameObject>();
        break;
    }
    c.defer([add, target, type, method, arg, argPath](ReadContext& rc) {
      GameObject& g = resolveOrFail(rc, target);
      Object* o = type->findOn(g);
      if (!o) rc.fail(fmt::format("object '{}' has no {}", target, type->name));
      WiredCall w{Handle<Object>(o), type, method, arg};
      if (!argPath.empty()) w.arg = Handle<GameObject>(&resolveOrFail(rc, argPath));
      add(std::move(w));
    });
  }
}

Json writeListener(const WiredCall& w, const WriteContext& c) {
  Json out = Json::object();
  Object* o = w.target.get();
  const GameObject* g = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(o))
    g = go;
  else if (auto* comp = dynamic_cast<Component*>(o))
    g = &comp->gameObject();
  out["target"] = writeRef(g, c);
  out["component"] = w.type->name;
  out["method"] = w.method->name;
  std::visit(
      [&](const auto& v) {
        using A = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<A, Handle<GameObject>>)
          out["arg"] = writeRef(v.get(), c);
        else if constexpr (!std::is_same_v<A, std::monostate>)
          out["arg"] = v;
      },
      w.arg);
  return out;
}

}  // namespace codec
}  // namespace engine
