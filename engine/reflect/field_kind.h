#pragma once

// What registering a field needs to know about its value type, without the
// JSON library: a table of the value's layout that the registry's reader and
// writer (codec.cpp) work from. Kept light, since every level includes it
// through type_registry.h.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {

using Json = nlohmann::json;

class TypeRegistry;
struct TypeInfo;
struct MethodInfo;
struct EnumInfo;

// A field read or written without JSON (animation tracks, tools). Enums and
// asset references travel as their names.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color>;

// The argument of a method called by name (animation events, listeners wired
// in data).
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>>;
enum class ArgKind { None, Bool, Int, Float, String, Object };
std::string_view toString(ArgKind k);

// A listener that scene data wired: a method by name on a target, with the
// argument the data gave. Kept recognisable inside an Event so that clones
// can copy it with the target remapped.
struct WiredCall {
  Handle<Object> target;
  const TypeInfo* type = nullptr;
  const MethodInfo* method = nullptr;
  MethodArg arg;

  void call() const;
  template <class... A>
  void operator()(A&&...) const {
    call();
  }
};

namespace codec {
ListenerKey keyOf(const WiredCall& w);
}  // namespace codec

// A map key as the reader and writer see it: enums and integers as numbers.
struct MapKey {
  long long number = 0;
  std::string text;
};

// One value type's layout. Only the entries of its tag are set.
struct FieldKind {
  enum class Tag { Bool, Integer, Float, Enum, String, Vec2, Vec3, Color, Asset, Handle, Event, Array, Map, Struct };
  Tag tag;
  // The value's type; a handle's target type.
  const std::type_info* type = nullptr;

  // Integer, Enum (and map keys of either)
  long long lo = 0, hi = 0;
  bool isUnsigned = false;
  long long (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, long long) = nullptr;
  // Float
  double (*getFloat)(const void*) = nullptr;
  void (*setFloat)(void*, double) = nullptr;
  // Asset
  const char* assetKind = nullptr;
  std::string* (*assetName)(void*) = nullptr;
  // Handle: the target (a component or the GameObject), and the first fit on an object
  Object* (*target)(const void*) = nullptr;
  void (*setTarget)(void*, Object*) = nullptr;
  Object* (*findOn)(GameObject&) = nullptr;
  // Event: the listeners that data wired
  void (*forEachWired)(const void*, const std::function<void(const WiredCall&)>&) = nullptr;
  void (*removeWired)(void*) = nullptr;
  void (*addWired)(void*, WiredCall) = nullptr;
  // Array and Map
  const FieldKind* element = nullptr;
  std::size_t (*size)(const void*) = nullptr;
  // Array: emptied, then n default elements; at is null for bits (std::vector<bool>)
  void (*reset)(void*, std::size_t n) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  bool (*getBit)(const void*, std::size_t) = nullptr;
  void (*setBit)(void*, std::size_t, bool) = nullptr;
  // Map
  const FieldKind* key = nullptr;
  void (*clear)(void*) = nullptr;
  void* (*insert)(void*, const MapKey&) = nullptr;
  void (*forEach)(const void*, const std::function<void(const MapKey&, const void*)>&) = nullptr;
};

namespace codec {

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

template <class T>
Object* findOn(GameObject& g) {
  if constexpr (std::is_same_v<T, GameObject>)
    return &g;
  else
    return g.getComponent<T>();
}

template <class V>
constexpr FieldKind makeKind();

// The layout of every value type a field can have.
template <class V>
inline constexpr FieldKind kKindOf = makeKind<V>();

template <class V>
constexpr FieldKind makeKind() {
  using Tag = FieldKind::Tag;
  FieldKind k{Tag::Struct, &typeid(V)};
  if constexpr (std::is_same_v<V, bool>) {
    k.tag = Tag::Bool;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    k.tag = std::is_enum_v<V> ? Tag::Enum : Tag::Integer;
    if constexpr (std::is_integral_v<V>) {
      using L = std::numeric_limits<V>;
      k.lo = static_cast<long long>(L::min());
      k.hi = L::max() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                 ? std::numeric_limits<long long>::max()
                 : static_cast<long long>(L::max());
      k.isUnsigned = std::is_unsigned_v<V>;
    }
    k.getInt = [](const void* p) { return static_cast<long long>(*static_cast<const V*>(p)); };
    k.setInt = [](void* p, long long n) { *static_cast<V*>(p) = static_cast<V>(n); };
  } else if constexpr (std::is_floating_point_v<V>) {
    k.tag = Tag::Float;
    k.getFloat = [](const void* p) { return static_cast<double>(*static_cast<const V*>(p)); };
    k.setFloat = [](void* p, double d) { *static_cast<V*>(p) = static_cast<V>(d); };
  } else if constexpr (std::is_same_v<V, std::string>) {
    k.tag = Tag::String;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    k.tag = Tag::Vec2;
  } else if constexpr (std::is_same_v<V, Vec3>) {
    k.tag = Tag::Vec3;
  } else if constexpr (std::is_same_v<V, Color>) {
    k.tag = Tag::Color;
  } else if constexpr (IsAssetRef<V>::value) {
    k.tag = Tag::Asset;
    k.assetKind = V::Kind::kKind;
    k.assetName = [](void* p) { return &static_cast<V*>(p)->name; };
  } else if constexpr (IsHandle<V>::value) {
    using T = typename IsHandle<V>::Target;
    k.tag = Tag::Handle;
    k.type = &typeid(T);
    k.target = [](const void* p) -> Object* { return static_cast<const V*>(p)->get(); };
    k.setTarget = [](void* p, Object* o) { *static_cast<V*>(p) = dynamic_cast<T*>(o); };
    k.findOn = &findOn<T>;
  } else if constexpr (IsEvent<V>::value) {
    k.tag = Tag::Event;
    k.forEachWired = [](const void* p, const std::function<void(const WiredCall&)>& f) {
      static_cast<const V*>(p)->forEachListener([&](const ListenerKey&, const auto& fn) {
        if (auto* w = fn.template target<WiredCall>()) f(*w);
      });
    };
    k.removeWired = [](void* p) {
      V& v = *static_cast<V*>(p);
      std::vector<ListenerKey> wired;
      v.forEachListener([&](const ListenerKey& key, const auto& fn) {
        if (fn.template target<WiredCall>()) wired.push_back(key);
      });
      for (auto& key : wired) v.removeListener(key);
    };
    k.addWired = [](void* p, WiredCall w) {
      Object* owner = w.target.get();
      ListenerKey key = keyOf(w);
      static_cast<V*>(p)->addListener(key, std::move(w), owner);
    };
  } else if constexpr (IsVector<V>::value) {
    using X = typename V::value_type;
    k.tag = Tag::Array;
    k.element = &kKindOf<X>;
    k.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
    k.reset = [](void* p, std::size_t n) {
      static_cast<V*>(p)->clear();
      static_cast<V*>(p)->resize(n);
    };
    if constexpr (std::is_same_v<X, bool>) {
      // std::vector<bool> has no element references
      k.getBit = [](const void* p, std::size_t i) -> bool { return (*static_cast<const V*>(p))[i]; };
      k.setBit = [](void* p, std::size_t i, bool b) { (*static_cast<V*>(p))[i] = b; };
    } else {
      k.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<V*>(p))[i]; };
    }
  } else if constexpr (IsMap<V>::value) {
    using K = typename V::key_type;
    static_assert(std::is_enum_v<K> || std::is_integral_v<K> || std::is_same_v<K, std::string>,
                  "map keys are enums, integers or strings");
    k.tag = Tag::Map;
    k.element = &kKindOf<typename V::mapped_type>;
    k.key = &kKindOf<K>;
    k.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
    k.clear = [](void* p) { static_cast<V*>(p)->clear(); };
    k.insert = [](void* p, const MapKey& key) -> void* {
      if constexpr (std::is_same_v<K, std::string>)
        return &(*static_cast<V*>(p))[key.text];
      else
        return &(*static_cast<V*>(p))[static_cast<K>(key.number)];
    };
    k.forEach = [](const void* p, const std::function<void(const MapKey&, const void*)>& f) {
      for (auto& [key, e] : *static_cast<const V*>(p)) {
        MapKey m;
        if constexpr (std::is_same_v<K, std::string>)
          m.text = key;
        else
          m.number = static_cast<long long>(key);
        f(m, &e);
      }
    };
  } else {
    static_assert(std::is_class_v<V>, "this field type cannot be reflected");
  }
  return k;
}

}  // namespace codec
}  // namespace engine
