#pragma once

// How each kind of field value is read from scene data, written out, copied
// into a clone and converted to a plain Value, from the value's FieldKind
// (field_kind.h). The work lives in codec.cpp; registration only records the
// kinds, so that registering needs no JSON.

#include <fmt/format.h>

#include <optional>
#include <string>
#include <typeindex>

#include "engine/reflect/field_kind.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"

namespace engine::codec {

// --- Helpers ------------------------------------------------------------------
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
// The object of a component, or the GameObject itself; nullptr for none.
const GameObject* objectOf(const Object* o);
Json writeRef(const GameObject* g, const WriteContext& c);
std::string readAssetName(const Json& j, ReadContext& c, const char* kind);

void readStruct(std::type_index t, void* v, const Json& j, ReadContext& c);
Json writeStruct(std::type_index t, const void* v, const WriteContext& c);
void copyStruct(std::type_index t, void* d, const void* s, CloneContext& c);

// Listeners wired in data: parsed (and their targets resolved, deferred)
// into calls; add is handed each resolved call.
void readListeners(const Json& j, ReadContext& c, std::function<void(WiredCall)> add);
Json writeListener(const WiredCall& w, const WriteContext& c);

// --- By kind --------------------------------------------------------------------
std::string typeName(const FieldKind& k);
void read(const FieldKind& k, void* v, const Json& j, ReadContext& c);
Json write(const FieldKind& k, const void* v, const WriteContext& c);
void copy(const FieldKind& k, void* d, const void* s, CloneContext& c);
std::optional<Value> toValue(const FieldKind& k, const void* v, const TypeRegistry& r);
bool fromValue(const FieldKind& k, void* v, const Value& x, const TypeRegistry& r);

template <class V>
void read(V& v, const Json& j, ReadContext& c) {
  read(kKindOf<V>, &v, j, c);
}
template <class V>
Json write(const V& v, const WriteContext& c) {
  return write(kKindOf<V>, &v, c);
}

}  // namespace engine::codec

namespace engine {

// A value type with its own reader and writer (see TypeRegistry::value).
template <class T, class R, class W>
void TypeRegistry::value(std::string name, R read, W write) {
  static_assert(!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
  TypeInfo& info = addStructure(std::move(name), std::type_index(typeid(T)));
  info.readWhole = [read](void* p, const Json& j, ReadContext& c) { read(*static_cast<T*>(p), j, c); };
  info.writeWhole = [write](const void* p, const WriteContext& c) { return Json(write(*static_cast<const T*>(p), c)); };
  info.assignWhole = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
}

}  // namespace engine
