/*
 * Moves reflected field values between C++ memory, JSON, clones and the Value variant, driven by a
 * FieldKind that tells how to reach the data behind a void pointer. read, write and copy switch on
 * its tag and call themselves for array and map elements, while structures go through the
 * registry's TypeInfo, whole or field by field. Object references are read in two steps: the JSON
 * is checked at once, and the path lookup is queued with ReadContext::defer. Bad data goes to
 * ReadContext::fail, and the code after such a call counts on it not returning.
 */
#include "engine/reflect/codec.h"

#include <cxxabi.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/object/scene.h"

namespace engine {

void WiredCall::call() const {
  // The handle gives null when it has no target, and the call then does nothing.
  if (Object* o = target.get()) method->invoke(*o, arg);
}

namespace codec {

// Gives a readable C++ type name, or the raw typeid name when demangling fails. The demangler
// allocates with malloc, so the text is copied out first and the buffer goes to free, which also
// accepts the null a failure leaves.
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

// Copies minN to maxN numbers into out, which must have room for maxN. Slots past the end of a
// shorter array are not touched, so the caller's initial values act as defaults: [3, 4] read as a
// Vec3 leaves z at 0, and a three-part colour keeps alpha 1.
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
    // An unsigned JSON value can exceed long long. It is compared while still unsigned, since
    // get<long long> would turn 18446744073709551615 into -1, which could pass the range test at
    // the end.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
      c.fail("integer out of range");
    v = j.get<long long>();
  } else if (j.is_number_float()) {
    // The range test is written negated so that NaN fails too: fabs(d) < 9.2e18 is false for it.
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
  // Filled as a local first, so v keeps its old value when an element is refused.
  float f[2] = {0, 0};
  floats(j, c, 2, 2, f, "[x, y]");
  v = {f[0], f[1]};
}

void readVec3(Vec3& v, const Json& j, ReadContext& c) {
  float f[3] = {0, 0, 0};
  floats(j, c, 2, 3, f, "[x, y] or [x, y, z]");
  v = {f[0], f[1], f[2]};
}

// Hex bytes are scaled to 0..1 by dividing by 255; array elements are stored as given, with no
// such limit.
void readColor(Color& v, const Json& j, ReadContext& c) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float ch[4] = {1, 1, 1, 1};
      bool ok = true;
      // Each turn takes two digits after the '#', and i / 2 is the channel. "#FF8000" runs for i =
      // 0, 2, 4 and gives 1, 128 / 255 = 0.502 and 0, with alpha left at 1; nine characters add i
      // = 6 for alpha. A bad digit clears ok, and the computed channels are then dropped.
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

// The result is a string in every case, which writeKey and toValue rely on when they call
// get<std::string>. A value without a registered name, or of an unregistered enum, is given as its
// decimal digits, such as "7".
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

// A component stands for the object it sits on, since JSON references name objects by path. Null,
// or an Object of another kind, gives null, which writeRef writes as JSON null.
const GameObject* objectOf(const Object* o) {
  if (auto* g = dynamic_cast<const GameObject*>(o)) return g;
  if (auto* comp = dynamic_cast<const Component*>(o)) return &comp->gameObject();
  return nullptr;
}

Json writeRef(const GameObject* g, const WriteContext& c) { return g ? Json(c.pathOf(*g)) : Json(nullptr); }

std::string readAssetName(const Json& j, ReadContext& c, const char* kind) {
  if (j.is_null()) return {};
  if (!j.is_string()) c.fail(fmt::format("expected the name of a {} or null, got {}", kind, kindOf(j)));
  return j.get<std::string>();
}

// Fills a registered structure in place. Fields whose keys are absent keep their present value, so
// partial data works as an override. A type with readWhole decides its own JSON form and skips the
// object checks.
void readStruct(std::type_index t, void* v, const Json& j, ReadContext& c) {
  const TypeInfo* info = c.types().find(t);
  if (!info || info->kind != TypeInfo::Kind::Structure)
    c.fail(fmt::format("structure type '{}' is not registered", cppName(t)));
  if (info->readWhole) {
    info->readWhole(v, j, c);
    return;
  }
  if (!j.is_object()) c.fail(fmt::format("expected an object ({}), got {}", info->name, kindOf(j)));
  // Unknown keys are refused before the first field is read, so a misspelt name does not leave the
  // structure half filled.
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

// assignWhole gets no CloneContext, so it cannot remap references inside the type; the
// field-by-field path passes c on so that each field can. An unregistered type copies nothing.
void copyStruct(std::type_index t, void* d, const void* s, CloneContext& c) {
  const TypeInfo* info = c.types.find(t);
  if (!info) return;
  if (info->assignWhole) {
    info->assignWhole(d, s);
    return;
  }
  for (const FieldInfo* f : info->allFields()) f->copy(d, s, c);
}

// The key is made from the target and the address of the MethodInfo. The argument is not part of
// it, so two listeners that differ only in argument share a key.
ListenerKey keyOf(const WiredCall& w) {
  return ListenerKey::of(w.target.get(), reinterpret_cast<std::uintptr_t>(w.method));
}

// Checks each listener's keys, type, method and argument type at once, then queues the part that
// needs live objects. add is called from the queued step, so whatever it refers to must still
// exist then. With "component" left out, the method is looked up on GameObject.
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
    // A missing "arg" is treated as null through the local none. That suits a method without an
    // argument and leaves an object argument empty; the other kinds refuse it.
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
    // Captured by value because the step can run after these locals are gone. type and method stay
    // pointers, so the registry entries have to outlive the queue.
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

// Writes the keys readListeners accepts. "arg" is left out for a method without an argument
// (monostate), and an object argument becomes its path, or null for an empty handle.
Json writeListener(const WiredCall& w, const WriteContext& c) {
  Json out = Json::object();
  out["target"] = writeRef(objectOf(w.target.get()), c);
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

// --- by kind ----------------------------------------------------------------------

using Tag = FieldKind::Tag;

// Builds the name from the outside in: an array of maps of floats gives "array of map of float".
// Enum and Struct leave the switch and share the C++ name at the end.
std::string typeName(const FieldKind& k) {
  switch (k.tag) {
    case Tag::Bool: return "bool";
    case Tag::Integer: return "int";
    case Tag::Float: return "float";
    case Tag::String: return "string";
    case Tag::Vec2: return "Vec2";
    case Tag::Vec3: return "Vec3";
    case Tag::Color: return "Color";
    case Tag::Asset: return std::string(k.assetKind) + " ref";
    case Tag::Handle: return "ref " + cppName(*k.type);
    case Tag::Event: return "event";
    case Tag::Array: return "array of " + typeName(*k.element);
    case Tag::Map: return "map of " + typeName(*k.element);
    case Tag::Enum:
    case Tag::Struct: break;
  }
  return cppName(*k.type);
}

namespace {
// Map keys: enum names, decimal integers or plain strings.
MapKey readKey(const FieldKind& k, const std::string& s, ReadContext& c) {
  MapKey key;
  if (k.tag == Tag::Enum) {
    key.number = readEnum(*k.type, Json(s), c);
  } else if (k.tag == Tag::Integer) {
    try {
      size_t used = 0;
      // stoll stops at the first character it cannot use, so used must equal the length: "12x"
      // gives 2 of 3 and is refused. fail is called after the try block, where catch (...) cannot
      // swallow anything it throws.
      key.number = std::stoll(s, &used);
      if (used == s.size()) return key;
    } catch (...) {
    }
    c.fail(fmt::format("key '{}' is not an integer", s));
  } else {
    key.text = s;
  }
  return key;
}

std::string writeKey(const FieldKind& k, const MapKey& key, const TypeRegistry& r) {
  if (k.tag == Tag::Enum) return writeEnum(r, *k.type, key.number).get<std::string>();
  // MapKey holds the number as signed for both kinds; the cast restores the unsigned value, so a
  // stored -1 prints as 18446744073709551615.
  if (k.tag == Tag::Integer) return k.isUnsigned ? std::to_string(static_cast<unsigned long long>(key.number))
                                                 : std::to_string(key.number);
  return key.text;
}

// An unchecked cast: the FieldKind's tag is the only evidence of the type behind v, so each use
// has to sit under the matching case.
template <class T>
T& as(void* v) {
  return *static_cast<T*>(v);
}
template <class T>
const T& as(const void* v) {
  return *static_cast<const T*>(v);
}
}  // namespace

// v must point to a live value of the type k describes. Arrays and maps are reset or cleared
// first, so JSON replaces their contents instead of merging. For a Handle or Event the queued step
// keeps v itself, so the value must not move or die before the queue runs.
void read(const FieldKind& k, void* v, const Json& j, ReadContext& c) {
  switch (k.tag) {
    case Tag::Bool: readBool(as<bool>(v), j, c); return;
    case Tag::Integer: k.setInt(v, readInteger(j, c, k.lo, k.hi)); return;
    case Tag::Float: k.setFloat(v, readNumber(j, c)); return;
    case Tag::Enum: k.setInt(v, readEnum(*k.type, j, c)); return;
    case Tag::String: readString(as<std::string>(v), j, c); return;
    case Tag::Vec2: readVec2(as<Vec2>(v), j, c); return;
    case Tag::Vec3: readVec3(as<Vec3>(v), j, c); return;
    case Tag::Color: readColor(as<Color>(v), j, c); return;
    case Tag::Asset: {
      std::string& name = *k.assetName(v);
      name = readAssetName(j, c, k.assetKind);
      if (!name.empty()) c.checkAsset(k.assetKind, name);
      return;
    }
    case Tag::Handle: {
      std::string path = readPath(j, c);
      // Cleared at once so that null data, or a lookup still to come, leaves no earlier target in
      // place.
      k.setTarget(v, nullptr);
      if (path.empty()) return;
      const FieldKind* kind = &k;
      c.defer([kind, v, path](ReadContext& rc) {
        GameObject& g = resolveOrFail(rc, path);
        Object* t = kind->findOn(g);
        if (!t) failMissingComponent(rc, path, *kind->type);
        kind->setTarget(v, t);
      });
      return;
    }
    case Tag::Event: {
      // Data replaces what data wired before (a template instance's override).
      k.removeWired(v);
      auto addWired = k.addWired;
      readListeners(j, c, [addWired, v](WiredCall w) { addWired(v, std::move(w)); });
      return;
    }
    case Tag::Array: {
      if (!j.is_array()) c.fail("expected an array");
      // Sized once, before any element is read: growing step by step could move elements whose
      // addresses queued handle lookups already hold.
      k.reset(v, j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Sub sub(c, fmt::format("[{}]", i));
        if (k.at) {
          read(*k.element, k.at(v, i), j[i], c);
        } else {
          // Without at, an element has no address to read into, so it goes through a local bool
          // and setBit.
          bool b = false;
          read(*k.element, &b, j[i], c);
          k.setBit(v, i, b);
        }
      }
      return;
    }
    case Tag::Map: {
      if (!j.is_object()) c.fail("expected an object (a map)");
      k.clear(v);
      for (auto it = j.begin(); it != j.end(); ++it) {
        ReadContext::Sub sub(c, fmt::format("[{}]", it.key()));
        MapKey key = readKey(*k.key, it.key(), c);
        read(*k.element, k.insert(v, key), it.value(), c);
      }
      return;
    }
    case Tag::Struct: readStruct(*k.type, v, j, c); return;
  }
}

Json write(const FieldKind& k, const void* v, const WriteContext& c) {
  switch (k.tag) {
    case Tag::Bool: return Json(as<bool>(v));
    case Tag::Integer:
      // getInt gives a signed value, so an unsigned field above 9223372036854775807 would be
      // written as a negative number without the cast.
      return k.isUnsigned ? Json(static_cast<unsigned long long>(k.getInt(v))) : Json(k.getInt(v));
    case Tag::Float: return Json(k.getFloat(v));
    case Tag::Enum: return writeEnum(c.types, *k.type, k.getInt(v));
    case Tag::String: return Json(as<std::string>(v));
    case Tag::Vec2: {
      const Vec2& p = as<Vec2>(v);
      return Json::array({p.x, p.y});
    }
    case Tag::Vec3: {
      const Vec3& p = as<Vec3>(v);
      return Json::array({p.x, p.y, p.z});
    }
    case Tag::Color: {
      const Color& p = as<Color>(v);
      return Json::array({p.r, p.g, p.b, p.a});
    }
    case Tag::Asset: {
      const std::string& name = *k.assetName(const_cast<void*>(v));
      return name.empty() ? Json(nullptr) : Json(name);
    }
    // Only the object's path is written, even for a component: on reading, the kind's findOn picks
    // the component from that object again.
    case Tag::Handle: return writeRef(objectOf(k.target(v)), c);
    case Tag::Event: {
      Json out = Json::array();
      k.forEachWired(v, [&](const WiredCall& w) { out.push_back(writeListener(w, c)); });
      return out;
    }
    case Tag::Array: {
      Json out = Json::array();
      size_t n = k.size(v);
      for (size_t i = 0; i < n; ++i) {
        if (k.at) {
          out.push_back(write(*k.element, k.at(const_cast<void*>(v), i), c));
        } else {
          bool b = k.getBit(v, i);
          out.push_back(write(*k.element, &b, c));
        }
      }
      return out;
    }
    case Tag::Map: {
      Json out = Json::object();
      k.forEach(v, [&](const MapKey& key, const void* e) { out[writeKey(*k.key, key, c.types)] = write(*k.element, e, c); });
      return out;
    }
    case Tag::Struct: break;
  }
  return writeStruct(*k.type, v, c);
}

// d and s must be separate values: arrays and maps in d are reset or cleared before the elements
// of s are read.
void copy(const FieldKind& k, void* d, const void* s, CloneContext& c) {
  switch (k.tag) {
    case Tag::Bool: as<bool>(d) = as<bool>(s); return;
    case Tag::Integer:
    case Tag::Enum: k.setInt(d, k.getInt(s)); return;
    case Tag::Float: k.setFloat(d, k.getFloat(s)); return;
    case Tag::String: as<std::string>(d) = as<std::string>(s); return;
    case Tag::Vec2: as<Vec2>(d) = as<Vec2>(s); return;
    case Tag::Vec3: as<Vec3>(d) = as<Vec3>(s); return;
    case Tag::Color: as<Color>(d) = as<Color>(s); return;
    case Tag::Asset: *k.assetName(d) = *k.assetName(const_cast<void*>(s)); return;
    case Tag::Handle: k.setTarget(d, c.remap(k.target(s))); return;
    case Tag::Event:
      // Listeners added by code are not part of the data and stay behind.
      k.forEachWired(s, [&](const WiredCall& w) {
        // Changed as a copy, so the source listener keeps its own target. An object argument is a
        // reference too and needs the same remapping as the target.
        WiredCall n = w;
        n.target = Handle<Object>(c.remap(w.target.get()));
        if (auto* h = std::get_if<Handle<GameObject>>(&n.arg)) n.arg = Handle<GameObject>(c.remap(h->get()));
        k.addWired(d, std::move(n));
      });
      return;
    case Tag::Array: {
      size_t n = k.size(s);
      k.reset(d, n);
      for (size_t i = 0; i < n; ++i) {
        if (k.at)
          copy(*k.element, k.at(d, i), k.at(const_cast<void*>(s), i), c);
        else
          k.setBit(d, i, k.getBit(s, i));
      }
      return;
    }
    case Tag::Map:
      k.clear(d);
      k.forEach(s, [&](const MapKey& key, const void* e) { copy(*k.element, k.insert(d, key), e, c); });
      return;
    case Tag::Struct: copyStruct(*k.type, d, s, c); return;
  }
}

// Enums travel as their names and assets as the name they refer to. Handle, Event, Array, Map and
// Struct have no Value form here and give nullopt.
std::optional<Value> toValue(const FieldKind& k, const void* v, const TypeRegistry& r) {
  switch (k.tag) {
    case Tag::Bool: return Value(as<bool>(v));
    case Tag::Integer: return Value(static_cast<int>(k.getInt(v)));
    case Tag::Float: return Value(static_cast<float>(k.getFloat(v)));
    case Tag::Enum: return Value(writeEnum(r, *k.type, k.getInt(v)).get<std::string>());
    case Tag::String: return Value(as<std::string>(v));
    case Tag::Vec2: return Value(as<Vec2>(v));
    case Tag::Vec3: return Value(as<Vec3>(v));
    case Tag::Color: return Value(as<Color>(v));
    case Tag::Asset: return Value(*k.assetName(const_cast<void*>(v)));
    default: return std::nullopt;
  }
}

// Stores x when its type fits k or has a conversion below, and returns true; otherwise v is
// untouched and the result is false. Each comma expression assigns first and then yields true for
// the return.
bool fromValue(const FieldKind& k, void* v, const Value& x, const TypeRegistry& r) {
  switch (k.tag) {
    case Tag::Bool:
      if (auto* b = std::get_if<bool>(&x)) return as<bool>(v) = *b, true;
      if (auto* i = std::get_if<int>(&x)) return as<bool>(v) = *i != 0, true;
      if (auto* f = std::get_if<float>(&x)) return as<bool>(v) = *f >= 0.5f, true;
      return false;
    case Tag::Integer:
      if (auto* i = std::get_if<int>(&x)) return k.setInt(v, *i), true;
      // lround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
      if (auto* f = std::get_if<float>(&x)) return k.setInt(v, std::lround(*f)), true;
      return false;
    case Tag::Float:
      if (auto* f = std::get_if<float>(&x)) return k.setFloat(v, *f), true;
      if (auto* i = std::get_if<int>(&x)) return k.setFloat(v, *i), true;
      return false;
    case Tag::Enum:
      if (auto* s = std::get_if<std::string>(&x)) {
        const EnumInfo* e = r.findEnum(*k.type);
        const long long* n = e ? e->valueOf(*s) : nullptr;
        // An unknown name falls past this test; x is a string, so the int case fails too and the
        // result is false.
        if (n) return k.setInt(v, *n), true;
      }
      if (auto* i = std::get_if<int>(&x)) return k.setInt(v, *i), true;
      return false;
    case Tag::String:
      if (auto* s = std::get_if<std::string>(&x)) return as<std::string>(v) = *s, true;
      return false;
    case Tag::Vec2:
      if (auto* p = std::get_if<Vec2>(&x)) return as<Vec2>(v) = *p, true;
      if (auto* p = std::get_if<Vec3>(&x)) return as<Vec2>(v) = p->xy(), true;
      return false;
    case Tag::Vec3:
      if (auto* p = std::get_if<Vec3>(&x)) return as<Vec3>(v) = *p, true;
      if (auto* p = std::get_if<Vec2>(&x)) return as<Vec3>(v) = Vec3(*p), true;
      return false;
    case Tag::Color:
      if (auto* p = std::get_if<Color>(&x)) return as<Color>(v) = *p, true;
      return false;
    case Tag::Asset:
      if (auto* s = std::get_if<std::string>(&x)) return *k.assetName(v) = *s, true;
      return false;
    default: return false;
  }
}

}  // namespace codec
}  // namespace engine
