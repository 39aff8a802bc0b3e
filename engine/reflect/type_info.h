#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/reflect/field_kind.h"

namespace engine {

// A value that does not fit its field. path() is the position inside the
// field ("[2].name"), empty for the field itself.
class FieldError : public std::runtime_error {
 public:
  FieldError(std::string path, const std::string& message)
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What a field reader needs from whoever reads: the registry, object paths
// (resolved once every object of the load exists) and the position inside
// the field for messages.
class ReadContext {
 public:
  explicit ReadContext(const TypeRegistry& types) : types_(&types) {}
  virtual ~ReadContext() = default;
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const TypeRegistry& types() const { return *types_; }

  // Runs fn once the whole tree exists. Fails when the value being read is a
  // temporary (a getter/setter property): references need a member field.
  void defer(std::function<void(ReadContext&)> fn);
  // The object at a path of the file being read; nullptr when nothing is
  // there. Meant for deferred work.
  virtual GameObject* resolve(std::string_view path) = 0;

  // Told of every asset name read; a loader that knows the assets fails
  // here for one that does not exist.
  virtual void checkAsset(std::string_view /*kind*/, const std::string& /*name*/) {}

  [[noreturn]] void fail(const std::string& message) const { throw FieldError(path_, message); }
  const std::string& path() const { return path_; }

  // Appends to the position inside the field while it lives.
  class Sub {
   public:
    Sub(ReadContext& c, const std::string& part) : c_(c), saved_(c.path_) { c.path_ += part; }
    ~Sub() { c_.path_ = std::move(saved_); }
    Sub(const Sub&) = delete;
    Sub& operator=(const Sub&) = delete;

   private:
    ReadContext& c_;
    std::string saved_;
  };

  // Cleared while a property's temporary is read.
  bool deferAllowed = true;

 protected:
  virtual void schedule(std::string pathAtDefer, std::function<void(ReadContext&)> fn) = 0;
  void setPath(std::string p) { path_ = std::move(p); }

 private:
  const TypeRegistry* types_;
  std::string path_;
};

// Reads outside a scene load (tools, tests): paths resolve in one scene, or
// below one object, and deferred work runs at finish().
class DirectReadContext : public ReadContext {
 public:
  DirectReadContext(const TypeRegistry& types, Scene* scene, GameObject* top = nullptr)
      : ReadContext(types), scene_(scene), top_(top) {}
  GameObject* resolve(std::string_view path) override;
  // Throws FieldError for a path that names nothing.
  void finish();

 protected:
  void schedule(std::string pathAtDefer, std::function<void(ReadContext&)> fn) override;

 private:
  Scene* scene_;
  GameObject* top_;
  std::vector<std::pair<std::string, std::function<void(ReadContext&)>>> pending_;
};

// Writing fields out (dumps): references become paths from the top object
// (or from the scene when there is none).
struct WriteContext {
  const TypeRegistry& types;
  const GameObject* top = nullptr;
  std::string pathOf(const GameObject& g) const;
};

// Copying live state into a clone: references into the cloned tree are
// remapped to the clone's objects, all others kept.
struct CloneContext {
  const TypeRegistry& types;
  std::unordered_map<const Object*, Object*> map;

  template <class T>
  T* remap(T* p) const {
    if (!p) return nullptr;
    auto it = map.find(static_cast<const Object*>(p));
    if (it == map.end()) return p;
    return dynamic_cast<T*>(it->second);
  }
};

// One serialisable field. The instance pointer is the Object* of a component
// (or the GameObject) and the plain pointer of a structure.
struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(void*, const Json&, ReadContext&)> read;
  std::function<Json(const void*, const WriteContext&)> write;
  std::function<void(void* dst, const void* src, CloneContext&)> copy;
  std::function<std::optional<Value>(const void*, const TypeRegistry&)> get;
  std::function<bool(void*, const Value&, const TypeRegistry&)> set;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // The target is of the declaring type. Returns false (with a log line)
  // when the argument does not fit.
  std::function<bool(Object&, const MethodArg&)> invoke;
};

struct TypeInfo {
  enum class Kind { Component, Structure, Object };

  TypeInfo(std::string n, std::type_index t, Kind k) : name(std::move(n)), type(t), kind(k) {}

  std::string name;
  std::type_index type;
  Kind kind;
  const TypeInfo* base = nullptr;
  // Empty for abstract types and structures.
  std::function<std::unique_ptr<Component>()> create;
  // Whether an object is of this type (or derives from it).
  std::function<bool(const Object&)> isInstance;
  // Deques: listeners wired in data keep pointers to methods.
  std::deque<FieldInfo> fields;
  std::deque<MethodInfo> methods;
  // A value type read and written whole (a variant, say) instead of by
  // fields; its copy is plain assignment.
  std::function<void(void*, const Json&, ReadContext&)> readWhole;
  std::function<Json(const void*, const WriteContext&)> writeWhole;
  std::function<void(void*, const void*)> assignWhole;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
  // Base fields first.
  std::vector<const FieldInfo*> allFields() const;
  bool derivesFrom(const TypeInfo& other) const;
  // The first component of this type on g (g itself for the GameObject type).
  Object* findOn(GameObject& g) const;
};

struct EnumInfo {
  EnumInfo(std::string n, std::type_index t) : name(std::move(n)), type(t) {}
  std::string name;
  std::type_index type;
  std::vector<std::pair<std::string, long long>> values;

  const long long* valueOf(std::string_view n) const;
  const std::string* nameOf(long long v) const;
  std::string valueList() const;
};

}  // namespace engine
