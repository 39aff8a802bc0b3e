#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and the handles that point at it; cleared when
// the object is destroyed so that every handle reads empty at once.
struct Life {
  bool alive = true;
};
}  // namespace detail

// Base of scene objects and components: identity and liveness.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return id_; }
  bool alive() const { return life_->alive; }
  // Destruction was requested and happens at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  const std::shared_ptr<detail::Life>& life() const { return life_; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  friend class Context;
  std::shared_ptr<detail::Life> life_;
  std::uint64_t id_;
  bool destroyPending_ = false;
};

// Weak reference to an object or component: reads as empty once the target
// has been destroyed (which unloading its scene does).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: a null handle
  Handle(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}  // NOLINT
  Handle(T& p) : ptr_(&p), life_(p.life()) {}                // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : ptr_(o.get()), life_(ptr_ ? o.rawLife() : nullptr) {}  // NOLINT

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() { ptr_ = nullptr; life_.reset(); }

  // Two handles are equal when they name the same live target (or are both empty).
  template <class U>
  bool operator==(const Handle<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Handle<U> cast() const {
    return Handle<U>(dynamic_cast<U*>(get()));
  }

  const std::shared_ptr<detail::Life>& rawLife() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
