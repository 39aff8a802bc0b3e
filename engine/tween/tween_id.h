#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// What a tween is addressed by: nothing, a scene object or component (a
// transform counts as its object), a list of objects, or a string. Objects
// are kept by instance id, so an id never matches a later object that reuses
// the memory of a destroyed one.
class TweenId {
 public:
  enum class Kind { None, Object, Objects, String };

  TweenId() = default;
  TweenId(const Object* o);  // NOLINT: ids read like the object they name
  TweenId(const Object& o);  // NOLINT
  TweenId(const Transform* t);  // NOLINT
  TweenId(const Transform& t);  // NOLINT
  template <class T>
  TweenId(const Handle<T>& h) : TweenId(static_cast<const Object*>(h.get())) {}  // NOLINT
  TweenId(std::string s);   // NOLINT
  TweenId(std::string_view s);  // NOLINT
  TweenId(const char* s);   // NOLINT
  template <class T>
  TweenId(const std::vector<T*>& objects) : kind_(Kind::Objects) {  // NOLINT
    for (T* o : objects) objects_.push_back(keyOf(o));
  }

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  std::uint64_t objectKey() const { return object_; }
  // Liveness of the object an object id names (empty for other kinds).
  const std::shared_ptr<detail::Life>& objectLife() const { return life_; }
  const std::string& string() const { return string_; }
  bool operator==(const TweenId& o) const;

  static std::uint64_t keyOf(const Object* o) { return o ? o->instanceId() : 0; }
  static std::uint64_t keyOf(const Transform* t);

 private:
  Kind kind_ = Kind::None;
  std::uint64_t object_ = 0;
  std::shared_ptr<detail::Life> life_;
  std::vector<std::uint64_t> objects_;
  std::string string_;
};

}  // namespace engine::tween
