#pragma once

// How each kind of field value is read from scene data, written out, copied
// into a clone and converted to a plain Value. Used by TypeBuilder; the
// non-template work lives in type_registry.cpp.

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/event/event.h"
#include "engine/reflect/asset_ref.h"
#include "engine/reflect/type_info.h"

namespace engine::codec {

template <class V>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};
template <class V>
struct IsMap : std::false_type {};
template <class K, class X, class C, class A>
struct IsMap<std::map<K, X, C, A>> : std::true_type {};
template <class V>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
template <class V>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};
template <class V>
struct IsAssetRef : std::false_type {};
template <class K>
struct IsAssetRef<AssetRef<K>> : std::true_type {};

template <class V>
inline constexpr bool kIsEvent = IsEvent<V>::value;

// --- Non-template helpers (type_registry.cpp) --------------------------------
std::string cppName(std::type_index t);
std::string registeredName(const TypeRegistry& r, std::type_index t);
const EnumInfo* enumInfo(const TypeRegistry& r, std::type_index t);
const TypeInfo* structInfo(const TypeRegistry& r, std::type_index t);

void readBool(bool& v, const Json& j, ReadContext& c);
long long readInteger(const Json& j, ReadContext& c, long long lo, long long hi);
double readNumber(const Json& j, ReadContext& c);
void readString(std::string& v, const Json& j, ReadContext& c);
void readVec2(Vec2& v, const Json& j, ReadContext& c);
void readVec3(Vec3& v, const Json& j, ReadContext& c);
void readColor(Color& v, const Json& j, ReadContext& c);
long long readEnum(std::type_index t, const Json& j, ReadContext& c);
Json writeEnum(const TypeRegistry& r, std::type_index t, long long v);
// An object path or null; empty for null.
std::string readPath(const Json& j, ReadContext& c);
// Resolves a deferred path; fails when it names nothing.
GameObject& resolveOrFail(ReadContext& c, const std::string& path);
[[noreturn]] void failMissingComponent(ReadContext& c, const std::string& path, std::type_index t);
Json writeRef(const GameObject* g, const WriteContext& c);
std::string readAssetName(const Json& j, ReadContext& c, const char* kind);

void readStruct(std::type_index t, void* v, const Json& j, ReadContext& c);
Json writeStruct(std::type_index t, const void* v, const WriteContext& c);
void copyStruct(std::type_index t, void* d, const void* s, CloneContext& c);

// Listeners wired in data: parsed (and their targets resolved, deferred)
// into calls; add is handed each resolved call.
void readListeners(const Json& j, ReadContext& c, std::function<void(WiredCall)> add);
Json writeListener(const WiredCall& w, const WriteContext& c);
ListenerKey keyOf(const WiredCall& w);

// Map keys: enum names, decimal integers or plain strings.
template <class K>
K readKey(const std::string& s, ReadContext& c) {
  if constexpr (std::is_enum_v<K>) {
    return static_cast<K>(readEnum(std::type_index(typeid(K)), Json(s), c));
  } else if constexpr (std::is_integral_v<K>) {
    try {
      size_t used = 0;
      long long v = std::stoll(s, &used);
      if (used == s.size()) return static_cast<K>(v);
    } catch (...) {
    }
    c.fail(fmt::format("key '{}' is not an integer", s));
  } else {
    static_assert(std::is_same_v<K, std::string>, "map keys are enums, integers or strings");
    return s;
  }
}
template <class K>
std::string writeKey(const K& k, const TypeRegistry& r) {
  if constexpr (std::is_enum_v<K>)
    return writeEnum(r, std::type_index(typeid(K)), static_cast<long long>(k)).template get<std::string>();
  else if constexpr (std::is_integral_v<K>)
    return std::to_string(k);
  else
    return k;
}

template <class V>
std::string typeName() {
  if constexpr (std::is_same_v<V, bool>)
    return "bool";
  else if constexpr (std::is_integral_v<V>)
    return "int";
  else if constexpr (std::is_floating_point_v<V>)
    return "float";
  else if constexpr (std::is_same_v<V, std::string>)
    return "string";
  else if constexpr (std::is_same_v<V, Vec2>)
    return "Vec2";
  else if constexpr (std::is_same_v<V, Vec3>)
    return "Vec3";
  else if constexpr (std::is_same_v<V, Color>)
    return "Color";
  else if constexpr (IsAssetRef<V>::value)
    return std::string(V::Kind::kKind) + " ref";  // NOLINT
  else if constexpr (IsHandle<V>::value)
    return "ref " + cppName(std::type_index(typeid(typename IsHandle<V>::Target)));
  else if constexpr (IsEvent<V>::value)
    return "event";
  else if constexpr (IsVector<V>::value)
    return "array of " + typeName<typename V::value_type>();
  else if constexpr (IsMap<V>::value)
    return "map of " + typeName<typename V::mapped_type>();
  else
    return cppName(std::type_index(typeid(V)));
}

// --- read ---------------------------------------------------------------------
template <class V>
void read(V& v, const Json& j, ReadContext& c) {
  if constexpr (std::is_same_v<V, bool>) {
    readBool(v, j, c);
  } else if constexpr (std::is_integral_v<V>) {
    using L = std::numeric_limits<V>;
    long long lo = static_cast<long long>(L::min());
    long long hi = L::max() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                       ? std::numeric_limits<long long>::max()
                       : static_cast<long long>(L::max());
    v = static_cast<V>(readInteger(j, c, lo, hi));
  } else if constexpr (std::is_floating_point_v<V>) {
    v = static_cast<V>(readNumber(j, c));
  } else if constexpr (std::is_enum_v<V>) {
    v = static_cast<V>(readEnum(std::type_index(typeid(V)), j, c));
  } else if constexpr (std::is_same_v<V, std::string>) {
    readString(v, j, c);
  } else if constexpr (std::is_same_v<V, Vec2>) {
    readVec2(v, j, c);
  } else if constexpr (std::is_same_v<V, Vec3>) {
    readVec3(v, j, c);
  } else if constexpr (std::is_same_v<V, Color>) {
    readColor(v, j, c);
  } else if constexpr (IsAssetRef<V>::value) {
    v.name = readAssetName(j, c, V::Kind::kKind);
    if (!v.name.empty()) c.checkAsset(V::Kind::kKind, v.name);
  } else if constexpr (IsHandle<V>::value) {
    using T = typename IsHandle<V>::Target;
    std::string path = readPath(j, c);
    v.reset();
    if (path.empty()) return;
    V* target = &v;
    c.defer([target, path](ReadContext& rc) {
      GameObject& g = resolveOrFail(rc, path);
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = &g;
      } else {
        T* t = g.getComponent<T>();
        if (!t) failMissingComponent(rc, path, std::type_index(typeid(T)));
        *target = t;
      }
    });
  } else if constexpr (IsEvent<V>::value) {
    // Data replaces what data wired before (a template instance's override).
    std::vector<ListenerKey> wired;
    v.forEachListener([&](const ListenerKey& k, const auto& fn) {
      if (fn.template target<WiredCall>()) wired.push_back(k);
    });
    for (auto& k : wired) v.removeListener(k);
    V* ev = &v;
    readListeners(j, c, [ev](WiredCall w) {
      Object* owner = w.target.get();
      ListenerKey key = keyOf(w);
      ev->addListener(key, std::move(w), owner);
    });
  } else if constexpr (IsVector<V>::value) {
    if (!j.is_array()) c.fail("expected an array");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Sub sub(c, fmt::format("[{}]", i));
      if constexpr (std::is_same_v<typename V::value_type, bool>) {
        bool b = false;  // std::vector<bool> has no element references
        read(b, j[i], c);
        v[i] = b;
      } else {
        read(v[i], j[i], c);
      }
    }
  } else if constexpr (IsMap<V>::value) {
    using K = typename V::key_type;
    if (!j.is_object()) c.fail("expected an object (a map)");
    v.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Sub sub(c, fmt::format("[{}]", it.key()));
      K k = readKey<K>(it.key(), c);
      read(v[k], it.value(), c);
    }
  } else if constexpr (std::is_class_v<V>) {
    readStruct(std::type_index(typeid(V)), &v, j, c);
  } else {
    static_assert(sizeof(V) == 0, "this field type cannot be reflected");
  }
}

// --- write --------------------------------------------------------------------
template <class V>
Json write(const V& v, const WriteContext& c) {
  if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<V>) {
    return writeEnum(c.types, std::type_index(typeid(V)), static_cast<long long>(v));
  } else if constexpr (std::is_same_v<V, Vec2>) {
    return Json::array({v.x, v.y});
  } else if constexpr (std::is_same_v<V, Vec3>) {
    return Json::array({v.x, v.y, v.z});
  } else if constexpr (std::is_same_v<V, Color>) {
    return Json::array({v.r, v.g, v.b, v.a});
  } else if constexpr (IsAssetRef<V>::value) {
    return v.name.empty() ? Json(nullptr) : Json(v.name);
  } else if constexpr (IsHandle<V>::value) {
    auto* p = v.get();
    if constexpr (std::is_same_v<typename IsHandle<V>::Target, GameObject>)
      return writeRef(p, c);
    else
      return writeRef(p ? &p->gameObject() : nullptr, c);
  } else if constexpr (IsEvent<V>::value) {
    Json out = Json::array();
    v.forEachListener([&](const ListenerKey&, const auto& fn) {
      if (auto* w = fn.template target<WiredCall>()) out.push_back(writeListener(*w, c));
    });
    return out;
  } else if constexpr (IsVector<V>::value) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(write(static_cast<const typename V::value_type&>(e), c));
    return out;
  } else if constexpr (IsMap<V>::value) {
    Json out = Json::object();
    for (auto& [k, e] : v) out[writeKey(k, c.types)] = write(e, c);
    return out;
  } else {
    return writeStruct(std::type_index(typeid(V)), &v, c);
  }
}

// --- copy into a clone -----------------------------------------------------------
template <class V>
void copy(V& d, const V& s, CloneContext& c) {
  if constexpr (IsHandle<V>::value) {
    d = V(c.remap(s.get()));
  } else if constexpr (IsEvent<V>::value) {
    // Listeners added by code are not part of the data and stay behind.
    s.forEachListener([&](const ListenerKey&, const auto& fn) {
      if (auto* w = fn.template target<WiredCall>()) {
        WiredCall n = *w;
        n.target = Handle<Object>(c.remap(w->target.get()));
        if (auto* h = std::get_if<Handle<GameObject>>(&n.arg)) n.arg = Handle<GameObject>(c.remap(h->get()));
        Object* owner = n.target.get();
        ListenerKey key = keyOf(n);
        d.addListener(key, std::move(n), owner);
      }
    });
  } else if constexpr (IsVector<V>::value && !std::is_same_v<V, std::vector<bool>>) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) copy(d[i], s[i], c);
  } else if constexpr (IsMap<V>::value) {
    d.clear();
    for (auto& [k, e] : s) copy(d[k], e, c);
  } else if constexpr (std::is_class_v<V> && !IsVector<V>::value && !std::is_same_v<V, std::string> && !std::is_same_v<V, Vec2> &&
                       !std::is_same_v<V, Vec3> && !std::is_same_v<V, Color> && !IsAssetRef<V>::value) {
    copyStruct(std::type_index(typeid(V)), &d, &s, c);
  } else {
    d = s;
  }
}

// --- plain values -------------------------------------------------------------
template <class V>
std::optional<Value> toValue(const V& v, const TypeRegistry& r) {
  if constexpr (std::is_same_v<V, bool>) {
    return Value(v);
  } else if constexpr (std::is_integral_v<V>) {
    return Value(static_cast<int>(v));
  } else if constexpr (std::is_floating_point_v<V>) {
    return Value(static_cast<float>(v));
  } else if constexpr (std::is_enum_v<V>) {
    return Value(writeEnum(r, std::type_index(typeid(V)), static_cast<long long>(v)).template get<std::string>());
  } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                       std::is_same_v<V, Color>) {
    return Value(v);
  } else if constexpr (IsAssetRef<V>::value) {
    return Value(v.name);
  } else {
    (void)v;
    (void)r;
    return std::nullopt;
  }
}

template <class V>
bool fromValue(V& v, const Value& x, const TypeRegistry& r) {
  if constexpr (std::is_same_v<V, bool>) {
    if (auto* b = std::get_if<bool>(&x)) return v = *b, true;
    if (auto* i = std::get_if<int>(&x)) return v = *i != 0, true;
    if (auto* f = std::get_if<float>(&x)) return v = *f >= 0.5f, true;
  } else if constexpr (std::is_integral_v<V>) {
    if (auto* i = std::get_if<int>(&x)) return v = static_cast<V>(*i), true;
    if (auto* f = std::get_if<float>(&x)) return v = static_cast<V>(std::lround(*f)), true;
  } else if constexpr (std::is_floating_point_v<V>) {
    if (auto* f = std::get_if<float>(&x)) return v = static_cast<V>(*f), true;
    if (auto* i = std::get_if<int>(&x)) return v = static_cast<V>(*i), true;
  } else if constexpr (std::is_enum_v<V>) {
    if (auto* s = std::get_if<std::string>(&x)) {
      const EnumInfo* e = enumInfo(r, std::type_index(typeid(V)));
      const long long* n = e ? e->valueOf(*s) : nullptr;
      if (n) return v = static_cast<V>(*n), true;
    }
    if (auto* i = std::get_if<int>(&x)) return v = static_cast<V>(*i), true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (auto* s = std::get_if<std::string>(&x)) return v = *s, true;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    if (auto* p = std::get_if<Vec2>(&x)) return v = *p, true;
    if (auto* p = std::get_if<Vec3>(&x)) return v = p->xy(), true;
  } else if constexpr (std::is_same_v<V, Vec3>) {
    if (auto* p = std::get_if<Vec3>(&x)) return v = *p, true;
    if (auto* p = std::get_if<Vec2>(&x)) return v = Vec3(*p), true;
  } else if constexpr (std::is_same_v<V, Color>) {
    if (auto* p = std::get_if<Color>(&x)) return v = *p, true;
  } else if constexpr (IsAssetRef<V>::value) {
    if (auto* s = std::get_if<std::string>(&x)) return v.name = *s, true;
  }
  (void)v;
  (void)x;
  (void)r;
  return false;
}

}  // namespace engine::codec
